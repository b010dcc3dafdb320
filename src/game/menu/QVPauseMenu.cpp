/*
 * Moves the pause panel, the flag and the time scale together, so the three agree after each
 * switch, and starts out resumed.
 */
#include "game/menu/QVPauseMenu.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game::menu {

void QVPauseMenu::Awake() {
  Resume();
}

void QVPauseMenu::Update(float /*deltaTime*/) {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  // The old state is kept because the flag flips before the branch is chosen.
  const bool wasPaused = isPaused;
  isPaused = !wasPaused;
  if (wasPaused) {
    Resume();
  } else {
    Pause();
  }
}

void QVPauseMenu::Pause() {
  if (engine::GameObject* panel = PauseMenu.Get()) panel->SetActive(true);
  isPaused = true;
  engine::Time::SetTimeScale(0.0f);
}

void QVPauseMenu::Resume() {
  if (engine::GameObject* panel = PauseMenu.Get()) panel->SetActive(false);
  isPaused = false;
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace game::menu
