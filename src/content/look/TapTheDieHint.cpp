/*
 * Shows a pill asking a person to tap the die, until a person has rolled for the first time. The
 * preference is read when the component awakes and written at that roll, so the hint does not
 * return in later matches. In between, each update shows or hides the pill according to whose turn
 * it is.
 */
#include "content/look/TapTheDieHint.h"

#include "content/panels/OrientationLayout.h"
#include "content/theme/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

constexpr int kHintCanvasOrder = 15;  // over the board, under the pause panel (20)

bool PersonHasTheChance(const game::match::GameManager& gm) {
  const auto key = keys::TokenKey(game::match::getGotiNameFromColor(gm.currentGotiColor));
  // White is ruled out because it is no playing seat and so has no person behind it.
  return gm.currentGotiColor != game::match::GotiColor::White &&
         qv::QVPrefs::GetInt(key.text, key.readerDefault) != 1;
}

}  // namespace

void TapTheDieHint::Awake() {
  const bool shown = qv::QVPrefs::GetInt(keys::TapTheDieHintShown.text, 0) == 1;
  // The component sits on the canvas object, so destroying its own object removes the whole hint.
  if (shown) world().Destroy(&gameObject());
}

void TapTheDieHint::Update(float) {
  const auto* gm = game::match::GameManager::Instance();
  const game::match::Dice* die = game::match::Dice::Instance();
  if (gm == nullptr || die == nullptr) return;
  const bool personsTurn = PersonHasTheChance(*gm);
  // A roll by the computer does not count, so the hint survives until a person has rolled.
  if ((die->isRolling || die->isRolled) && personsTurn) {
    // The first roll: the hint has done its work.
    qv::QVPrefs::SetInt(keys::TapTheDieHintShown.text, 1);
    // Saved at once, so the mark does not depend on a later save.
    qv::QVPrefs::Save();
    world().Destroy(&gameObject());
    return;
  }
  // canRoll alone is not enough, since it may also hold on a computer's turn.
  if (engine::GameObject* p = pill.Get())
    p->SetActive(personsTurn && game::match::Dice::canRoll.Get());
}

void BuildTapTheDieHint(engine::World& world) {
  using namespace engine::ui;
  Canvas& canvas = CreateCanvas(world, "TapTheDieHint", kHintCanvasOrder);
  Image& pill = CreatePanel(canvas.gameObject(), "HintPill", content::theme::kPrimary, 48.0f);
  // The pill takes no pointer input, so a tap on it can reach what lies beneath.
  pill.raycastTarget = false;
  pill.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -60.0f}, {560.0f, 96.0f});
  // In landscape the board fills the height: the hint goes to the left margin's foot.
  content::panels::PlaceInLandscape(pill.gameObject(),
                                    {{0.0f, 1.0f}, {80.0f, -80.0f}, {560.0f, 96.0f}});
  Text& label =
      CreateLabel(pill.gameObject(), "Text", TapTheDieHint::kText, 48.0f, content::theme::kText);
  label.bold = true;
  label.raycastTarget = false;
  label.alignment = TextAnchor::MiddleCenter;
  label.GetComponent<RectTransform>()->Stretch();
  // Placed on the canvas and not on the pill, so hiding the pill does not deactivate the object
  // whose update has to show it again.
  canvas.gameObject().AddComponent<TapTheDieHint>().pill = pill.gameObject();
}

}  // namespace look
