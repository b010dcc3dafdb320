#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::menu {

enum class MenuTypes {
  MainMenu = 0,
  SettingMenu = 1,
  DailyRewardsMenu = 2,
  BonusPrizeMenu = 3,
  ChallengeMenu = 4
};

// A panel switcher for a menu scene: one panel per menu type, and the scene loaders.
class QVMainMenu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mainMenu;
  engine::Ref<engine::GameObject> settingMenu;
  engine::Ref<engine::GameObject> dailyRewardsMenu;
  engine::Ref<engine::GameObject> bonusPrizeMenu;
  engine::Ref<engine::GameObject> challengeMenu;

  void SceneLoader(int SceneIndex);
  void RestartTheGame();
  void QuitGame();
  // Shows the panel of the type; unless overrideMenu, hides the other four. A value outside
  // the five types does nothing.
  void OpenAMenu(MenuTypes menuTypes, bool overrideMenu);
};

}  // namespace game::menu
