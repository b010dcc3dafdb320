#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine::ui {
class Button;
}

namespace game::pause {
class PauseMenu;
}

namespace content::panels {

// The buttons of the result panel, on their own canvas along the bottom of the screen so the
// ranking drawn on the board stays in view.
struct ResultButtons {
  engine::Ref<engine::GameObject> root;  // the canvas object; shown with the result panel
  engine::Ref<engine::ui::Button> playAgainButton;  // none where the match is not restartable
  engine::Ref<engine::GameObject> playAgainSide;    // the right half, which holds it
  engine::Ref<engine::ui::Button> leaveButton;
};

inline constexpr int kResultCanvasOrder = 10;

// "Play again" restarts the match scene (RestartGame) and "Leave" loads the menu scene
// (SceneLoader(menuSceneIndex)). A match the pause menu may not restart (an online room's) gets
// no "Play again": its half is left for the scene to fill. With a parent (the result panel
// object) the buttons show and hide with it; the canvas is active as built.
ResultButtons BuildResultButtons(engine::World& world, game::pause::PauseMenu& pauseMenu,
                                 int menuSceneIndex, engine::Transform* parent = nullptr);

}  // namespace content::panels
