#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace content::menu {

// Build index of the menu scene, the first scene of the game.
inline constexpr int kMenuSceneIndex = 0;
inline constexpr const char* kMenuSceneName = "Menu";

// Builds the menu scene: its controller with the coin account, the avatar choice and the
// settings, and every panel, on one canvas over a drawn backdrop. With `debug` the settings
// offer the on-screen log console.
void BuildMenuScene(engine::World& world, bool debug = false);
void RegisterMenuScene(engine::SceneRegistry& scenes, bool debug = false);

// The panel names a picture or a script can ask for: "start", "variant", "quick", "computer",
// "blitz", "names", "avatar", "settings", "shop", "quit", "feedback", "review", "update",
// "stats" (the statistics over the start panel) and "howto" (the first variant's page).
const std::vector<std::string>& MenuPanelNames();
// Opens the named panel of the built menu as its buttons would; false for an unknown name or
// when no menu is built.
bool OpenMenuPanel(engine::World& world, const std::string& name);

}  // namespace content::menu
