/*
 * Creates the object that holds an online room and takes it from joining to the match scene.
 * OpenOnlineMatch builds a canvas with the room component and a hidden reconnecting banner, begins
 * the session and sets StartOnlineMatch as the start handler. StartOnlineMatch writes the match
 * set-up, leaves a factory in MatchAuthority::next and only then loads the scene, so both are
 * ready for it.
 */
#include "content/online/OnlineStart.h"

#include "content/match/MatchConfig.h"
#include "content/match/MatchScene.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/online/ReconnectingBanner.h"

namespace content::online {

namespace {
// Over the match and the menu, under the pop-ups.
constexpr int kBannerOrder = 20;
}  // namespace

using game::online::OnlineMatch;

game::online::OnlineMatch& OpenOnlineMatch(engine::World& world,
                                           std::unique_ptr<::online::OnlineSession> session) {
  if (OnlineMatch* earlier = OnlineMatch::Instance()) {
    world.Destroy(&earlier->gameObject());
  }
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(world, "Online room", kBannerOrder);
  engine::GameObject& object = canvas.gameObject();
  // The room must outlive the menu scene, because the match's authority is made from this object's
  // OnlineMatch.
  world.DontDestroyOnLoad(object);
  auto& match = object.AddComponent<OnlineMatch>();
  // "Reconnecting..." at the top of the screen while the seat is being taken back; the board
  // below goes on showing the room's actions as they come.
  engine::ui::Image& pill =
      engine::ui::CreatePanel(object, "Reconnecting", glm::vec4(0.05f, 0.07f, 0.14f, 0.85f), 40.0f);
  pill.GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 40.0f},
                                                        {520.0f, 96.0f});
  // Neither the pill nor its words take touches, so the controls beneath them stay usable.
  pill.raycastTarget = false;
  engine::ui::Text& words = engine::ui::CreateLabel(pill.gameObject(), "Label", "Reconnecting...",
                                                    44.0f, glm::vec4(1.0f, 0.80f, 0.22f, 1.0f));
  words.GetComponent<engine::ui::RectTransform>()->Stretch();
  words.raycastTarget = false;
  pill.gameObject().SetActive(false);
  object.AddComponent<game::online::ReconnectingBanner>().banner = &pill.gameObject();
  match.Begin(std::move(session));
  match.onStart = StartOnlineMatch;
  return match;
}

void StartOnlineMatch(OnlineMatch& match) {
  content::match::MatchConfig config;
  // This cast and the colour cast below rely on the room's numbers matching the game's enum
  // values.
  config.mode = static_cast<game::match::LudoGameMode>(match.Variant());
  for (const game::online::LobbySeat& seat : match.Seats()) {
    config.seats.emplace_back(static_cast<game::match::GotiColor>(seat.colour), false, seat.name);
  }
  content::match::WriteMatchConfiguration(config);
  // The factory holds a Ref rather than a plain reference, since the room may be destroyed before
  // it is called; it then returns null.
  const engine::Ref<OnlineMatch> room(match);
  game::match::MatchAuthority::next = [room]() -> std::unique_ptr<game::match::MatchAuthority> {
    OnlineMatch* live = room.Get();
    return live != nullptr ? live->MakeAuthority() : nullptr;
  };
  engine::SceneManager::LoadScene(content::match::kMatchSceneIndex);
}

}  // namespace content::online
