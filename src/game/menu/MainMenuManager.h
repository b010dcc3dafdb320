#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManager.h"

namespace game::menu {

// The menu scene's controller: shows one of its nine panels at a time, writes the match
// configuration into the preference store as the player moves through them, loads the match
// scene and takes the stake of a bet match from the coin account.
class MainMenuManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MainMenu;
  engine::Ref<engine::GameObject> GameModeSelectionMenu;
  engine::Ref<engine::GameObject> QuickGameMenu;
  engine::Ref<engine::GameObject> NameSelectionMenu;
  engine::Ref<engine::GameObject> PlayWithComputerMenu;
  engine::Ref<engine::GameObject> LudoBlitZMenu;
  engine::Ref<engine::GameObject> AvatarSelectionMenu;
  engine::Ref<engine::GameObject> SettingsMenu;
  engine::Ref<engine::GameObject> IAPShopMenu;
  engine::Ref<engine::ui::Text> versionText;
  engine::Ref<engine::ui::Button> Player2Button, Player3Button, Player4Button;
  engine::Ref<engine::GameObject> Player2Selection, Player3Selection, Player4Selection;
  engine::Ref<engine::ui::Button> AI_Player2Button, AI_Player3Button, AI_Player4Button;
  engine::Ref<engine::GameObject> AI_Player2Selection, AI_Player3Selection, AI_Player4Selection;
  engine::Ref<economy::CurrencyManager> goldCoin;

  void OpenMainMenu(bool overlay);
  void OpenGameModeMenu(bool overlay);
  void OpenQuickGameMenu(bool overlay);
  void OpenPlayWithComputerMenu(bool overlay);
  void OpenBlitZLudoMenu(bool overlay);
  void OpenAvatarMenu(bool overlay);
  void OpenSettingsMenu(bool overlay);
  void OpenNameSelectionMenu(bool overlay);
  void OpenIAPShopMenu(bool overlay);
  void SetGameMode(int gameMode);
  // Stores how the computer seats of the next menu match play: 0 Easy, 1 Hard.
  void SetComputerLevel(int level);
  void SceneLoader(int SceneIndex);
  void QuitGame();

  // The nine panels, the start panel first.
  std::array<engine::Ref<engine::GameObject>, 9> Panels() const;

  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  // Shows the panel; unless overlay, hides the other eight.
  void ShowPanel(const engine::Ref<engine::GameObject>& panel, bool overlay);
  // Writes the seat count and shows the object of that count, hiding the two others.
  void ChooseSeatCount(int count, const std::array<engine::Ref<engine::GameObject>, 3>& objects);
  void ShowSeatObjects(int count, const std::array<engine::Ref<engine::GameObject>, 3>& objects);
  void WriteAllComputerFlags(int value);
  // Writes every seat's level for the match about to load: the stored level for the computer
  // seats, Easy for the others, so no level left by an earlier match carries over.
  void WriteSeatLevels();
};

}  // namespace game::menu
