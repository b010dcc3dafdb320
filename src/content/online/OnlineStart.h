#pragma once

#include <memory>

#include "engine/core/World.h"
#include "game/online/OnlineMatch.h"
#include "platform/online/OnlineSession.h"

namespace content::online {

// The object of an online room, kept across scene loads, with the session the player joins
// with; when the room starts its match it writes the match's set-up (the room's variant, its
// seats' colours in turn order and names, every seat played from the room) and loads the match
// scene under the room's authority. Replaces an earlier room's object.
game::online::OnlineMatch& OpenOnlineMatch(engine::World& world,
                                           std::unique_ptr<::online::OnlineSession> session);

// The match scene of a started room (OpenOnlineMatch's start).
void StartOnlineMatch(game::online::OnlineMatch& match);

}  // namespace content::online
