#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/menu/Property_PlayerSwitcher.h"
#include "game/menu/Property_Token.h"

namespace game::menu {

// One seat layout: the colour options of its first seat and its seats. Choosing an option
// writes every seat's colour key and each colour's computer flag; a layout that is shown again
// starts from its first option.
class Property_TokenCollector : public engine::Component {
 public:
  std::vector<engine::Ref<Property_Token>> playersFramework;
  std::vector<engine::Ref<Property_PlayerSwitcher>> playersSwitcher;
  engine::Ref<engine::ui::Button> nameChangingMenuButton;  // may be empty
  int currentSelectedToken = 0;

  const std::vector<engine::Ref<Property_Token>>& PlayersFramework() const {
    return playersFramework;
  }
  const std::vector<engine::Ref<Property_PlayerSwitcher>>& GetPlayerSwitcher() const {
    return playersSwitcher;
  }

  void SelectToken(Property_Token& tokenFramework);
  void UpdateToken(int index);
  void UpdateAIFramework(const Property_Token& tokenFramework);
  int getAIAmount() const;
  int getPlayerAmount() const;

  void Awake() override;
  void OnEnable() override;
  void Update(float deltaTime) override;
};

}  // namespace game::menu
