#include "content/look/MatchLooks.h"

#include "content/look/DieLook.h"
#include "content/look/Effects.h"
#include "content/look/IndicatorLook.h"
#include "content/look/NameTagLook.h"
#include "content/look/PlaceMarkerLook.h"
#include "content/look/SeatColors.h"
#include "content/look/TokenLook.h"
#include "engine/core/GameObject.h"
#include "game/match/DicePhysics.h"
#include "game/presentation/Rotator.h"

namespace look {

using game::match::GotiColor;

content::match::MatchLooks MatchLooks() {
  content::match::MatchLooks looks;
  looks.token = [](engine::GameObject& root, GotiColor color) {
    if (engine::Transform* mesh = root.transform().Find("Mesh")) {
      auto& token = mesh->gameObject().AddComponent<TokenLook>();
      token.seat = color;
    }
    if (engine::Transform* indicator = root.transform().Find("Indicator")) {
      indicator->gameObject().AddComponent<IndicatorLook>();
      indicator->gameObject().AddComponent<presentation::Rotator>().Speed = 90.0f;
    }
  };
  looks.die = [](engine::GameObject& die) {
    die.AddComponent<DieLook>();
    if (auto* physics = die.GetComponent<game::match::DicePhysics>()) {
      physics->diceRotations = DieLook::FaceRotations();
    }
  };
  looks.placeMarker = [](engine::GameObject& marker, int place) {
    marker.AddComponent<PlaceMarkerLook>().place = place;
  };
  looks.nameTag = [](engine::GameObject& tag) { tag.AddComponent<NameTagLook>(); };
  looks.stepEffect = [](GotiColor color) { return StepPuff(SeatColor(color)); };
  looks.finishEffect = [](GotiColor color) { return FinishSparkle(SeatColor(color)); };
  looks.explosion = Explosion();
  looks.confetti = Confetti();
  looks.fireworks = [](engine::GameObject& object) { Fireworks(false)(object); };
  return looks;
}

}  // namespace look
