#pragma once

#include <optional>
#include <string>

#include "content/match/MatchScene.h"
#include "engine/core/World.h"

namespace app {

// Build indices of the scenes the front end knows.
inline constexpr int kMatchScene = content::match::kMatchSceneIndex;
inline constexpr int kShowcaseScene = 100;
inline constexpr int kBoardScene = 101;
inline constexpr int kShopScene = 110;
inline constexpr int kDailyRewardsScene = 111;
inline constexpr int kChallengesScene = 112;
inline constexpr int kPrizeMachineScene = 113;

// Registers every scene of the game (and the look showcase) with the world.
// With `debug`, the daily rewards show their time-skip buttons.
void RegisterGameScenes(engine::World& world, bool debug = false);
// The build index of a scene by the name used on the command line ("match", "board", "showcase",
// "shop", "rewards", "challenges", "prizes").
std::optional<int> SceneIndexByName(const std::string& name);

}  // namespace app
