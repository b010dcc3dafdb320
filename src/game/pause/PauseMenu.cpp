/*
 * Pausing stops scaled time and raises the shared IsPaused flag, and Resume undoes both; the scene
 * buttons go straight to the scene manager.
 */
#include "game/pause/PauseMenu.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace game::pause {

using engine::Time;

void PauseMenu::Awake() {
  // A scene loaded from the paused menu must start running, so both halves of the pause are reset.
  Time::SetTimeScale(1.0f);
  IsPaused = false;
}

void PauseMenu::Pause() {
  IsPaused = true;
  if (engine::GameObject* panel = pauseMenu.Get()) panel->SetActive(true);
  Time::SetTimeScale(0.0f);
}

void PauseMenu::Resume() {
  Time::SetTimeScale(1.0f);
  IsPaused = false;
  if (engine::GameObject* panel = pauseMenu.Get()) panel->SetActive(false);
}

void PauseMenu::SceneLoader(int index) {
  engine::SceneManager::LoadScene(index);
}

void PauseMenu::RestartGame() {
  if (!restartable) return;
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void PauseMenu::QuitGame() {
  engine::Application::Quit();
}

}  // namespace game::pause
