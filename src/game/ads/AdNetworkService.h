#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "platform/ads/AdNetwork.h"

namespace game::ads {

// The current world's advertising network client, set up once by the front end (or a test)
// and kept across scene loads. A persistent object pumps it at the end of every frame, so its
// callbacks reach the components on the main thread between frames.
void InstallAdNetwork(engine::World& world, std::shared_ptr<::ads::AdNetwork> network,
                      std::string gameId);
// The installed client, or null: without one the components log nothing and show nothing.
::ads::AdNetwork* Network();
// The game identifier of the installed client's settings (the components' default GAME_ID).
const std::string& DefaultGameId();

}  // namespace game::ads
