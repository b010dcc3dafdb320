#include "content/online/OnlineStart.h"

#include "content/match/MatchConfig.h"
#include "content/match/MatchScene.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace content::online {

using game::online::OnlineMatch;

game::online::OnlineMatch& OpenOnlineMatch(engine::World& world,
                                           std::unique_ptr<::online::OnlineSession> session) {
  if (OnlineMatch* earlier = OnlineMatch::Instance()) {
    world.Destroy(&earlier->gameObject());
  }
  engine::GameObject& object = world.CreateGameObject("Online room");
  world.DontDestroyOnLoad(object);
  auto& match = object.AddComponent<OnlineMatch>();
  match.Begin(std::move(session));
  match.onStart = StartOnlineMatch;
  return match;
}

void StartOnlineMatch(OnlineMatch& match) {
  content::match::MatchConfig config;
  config.mode = static_cast<game::match::LudoGameMode>(match.Variant());
  for (const game::online::LobbySeat& seat : match.Seats()) {
    config.seats.emplace_back(static_cast<game::match::GotiColor>(seat.colour), false, seat.name);
  }
  content::match::WriteMatchConfiguration(config);
  const engine::Ref<OnlineMatch> room(match);
  game::match::MatchAuthority::next = [room]() -> std::unique_ptr<game::match::MatchAuthority> {
    OnlineMatch* live = room.Get();
    return live != nullptr ? live->MakeAuthority() : nullptr;
  };
  engine::SceneManager::LoadScene(content::match::kMatchSceneIndex);
}

}  // namespace content::online
