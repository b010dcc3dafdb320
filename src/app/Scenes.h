#pragma once

#include <optional>
#include <string>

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

// Registers every scene of the game (and the look showcase) with the world.
void RegisterGameScenes(engine::World& world);
// The build index of a scene by the name used on the command line ("menu", "match", "board",
// "showcase", "popups").
std::optional<int> SceneIndexByName(const std::string& name);

}  // namespace app
