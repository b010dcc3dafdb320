#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

namespace game::pause {
class PauseMenu;
}

namespace content::panels {

// The pause controls of the match scene on their own canvas above the board.
struct PauseUi {
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::Button> pauseButton;
  engine::Ref<engine::GameObject> panel;  // hidden until the game is paused
  engine::Ref<engine::ui::Button> resumeButton;
  engine::Ref<engine::ui::Button> restartButton;  // none where the match is not restartable
  engine::Ref<engine::ui::Button> leaveButton;
  engine::Ref<engine::ui::Text> sealLabel;  // the die's seal, filled in by the match's look
};

inline constexpr int kPauseCanvasOrder = 20;

// Builds the round pause button (top right) and the pause panel: a dimmed screen that shields
// the board, with a card holding "Resume", "Restart" and "Leave", and a small line under the
// card for the die's seal; the panel fades in. The pause
// button calls Pause, the panel's buttons Resume, RestartGame and SceneLoader(menuSceneIndex). The
// pause menu's panel is set to the new panel. A match the pause menu may not restart (an online
// room's) gets no "Restart": the card holds "Resume" and "Leave".
// In a Blitz match (`blitzStake` set), "Leave" first asks, naming the stake it forfeits.
// `onLeave` runs when the player does leave, just before the menu loads.
PauseUi BuildPauseUi(engine::World& world, game::pause::PauseMenu& pauseMenu, int menuSceneIndex,
                     std::optional<int> blitzStake = std::nullopt,
                     std::function<void()> onLeave = {});

}  // namespace content::panels
