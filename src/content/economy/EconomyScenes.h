#pragma once

#include "engine/core/World.h"

namespace content::economy {

// Screens of the economy, each on its own canvas with the coin balance at the top: the shop of
// board themes, the daily-reward ladder (with the time-skip buttons only when `debug`), the
// challenge list and the prize machine. The menu opens them; the front end can show each alone.
void BuildShopScene(engine::World& world);
void BuildDailyRewardsScene(engine::World& world, bool debug);
void BuildChallengesScene(engine::World& world);
void BuildPrizeMachineScene(engine::World& world);

}  // namespace content::economy
