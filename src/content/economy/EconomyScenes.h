#pragma once

#include "content/economy/ShopCatalogue.h"
#include "engine/core/World.h"
#include "game/rewards/TimeSpan.h"

namespace content::economy {

// Build indices of the economy's screens (the menu is 0) and the start gift's key.
inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kShopSceneIndex = 110;  // the shop opens on its board themes
inline constexpr int kDailyRewardsSceneIndex = 111;
inline constexpr int kChallengesSceneIndex = 112;
inline constexpr int kPrizeMachineSceneIndex = 113;
inline constexpr int ShopSceneIndex(Shelf shelf) {
  return shelf == Shelf::Boards ? kShopSceneIndex : shelf == Shelf::Dice ? 114 : 115;
}
inline constexpr const char* kStartGiftKey = "StartGiftGiven";

// The run's trusted clock, kept across scene loads; its time service's address comes from the
// setting $LUDO_TIME_URL (empty: the device clock). Does nothing when the clock exists.
void AddTrustedClock(engine::World& world);

// The wait that the daily rewards' first opening sets: the first day's, which is ready at once.
game::rewards::TimeSpan FirstDailyRewardWait();

// Screens of the economy, each on its own canvas with the coin balance at the top: a shelf of
// the shop (tabs lead to the other shelves), the daily-reward ladder (with the time-skip buttons
// only when `debug`), the challenge list and the prize machine. The menu opens them; the front end
// can show each alone.
void BuildShopScene(engine::World& world, Shelf shelf);
void BuildDailyRewardsScene(engine::World& world, bool debug);
void BuildChallengesScene(engine::World& world);
void BuildPrizeMachineScene(engine::World& world);

}  // namespace content::economy
