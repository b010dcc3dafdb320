/*
 * Switches between the panels of a menu scene and passes scene loading, restarting and quitting on
 * to the engine.
 */
#include "game/menu/QVMainMenu.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"

namespace game::menu {

void QVMainMenu::SceneLoader(int SceneIndex) {
  engine::SceneManager::LoadScene(SceneIndex);
}

void QVMainMenu::RestartTheGame() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void QVMainMenu::QuitGame() {
  engine::Application::Quit();
}

void QVMainMenu::OpenAMenu(MenuTypes menuTypes, bool overrideMenu) {
  // The order must match the values of MenuTypes, because the type is the index: DailyRewardsMenu
  // is 2 and picks the third panel.
  const std::array<engine::Ref<engine::GameObject>, 5> panels{
      mainMenu, settingMenu, dailyRewardsMenu, bonusPrizeMenu, challengeMenu};
  const int chosen = static_cast<int>(menuTypes);
  if (chosen < 0 || chosen >= static_cast<int>(panels.size())) return;
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
    engine::GameObject* panel = panels[static_cast<std::size_t>(i)].Get();
    // A panel that is not set is skipped, and the others still switch.
    if (panel == nullptr) continue;
    if (i == chosen) {
      panel->SetActive(true);
    } else if (!overrideMenu) {
      panel->SetActive(false);
    }
  }
}

}  // namespace game::menu
