#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/economy/EconomyScenes.h"
#include "content/match/MatchScene.h"
#include "content/menu/MenuScene.h"
#include "engine/core/World.h"

namespace app {

// Build indices of the scenes the front end knows: the game's menu and match, then the looks.
inline constexpr int kMenuScene = content::menu::kMenuSceneIndex;
inline constexpr int kMatchScene = content::match::kMatchSceneIndex;
inline constexpr int kShowcaseScene = 100;
inline constexpr int kBoardScene = 101;
inline constexpr int kPopUpScene = 102;
inline constexpr int kShopScene = content::economy::kShopSceneIndex;
inline constexpr int kDailyRewardsScene = content::economy::kDailyRewardsSceneIndex;
inline constexpr int kChallengesScene = content::economy::kChallengesSceneIndex;
inline constexpr int kPrizeMachineScene = content::economy::kPrizeMachineSceneIndex;

// Registers every scene of the game (and the look showcase) with the world. With `debug`, the
// daily rewards show their time-skip buttons and the settings the log console.
void RegisterGameScenes(engine::World& world, bool debug = false);
// The names of the scenes on the command line, and a scene's build index by its name: "menu",
// "match", "board", "showcase", "popups", "shop" (its boards), "shop-dice", "shop-tokens",
// "rewards", "challenges", "prizes".
std::vector<std::string> SceneNames();
std::optional<int> SceneIndexByName(const std::string& name);

}  // namespace app
