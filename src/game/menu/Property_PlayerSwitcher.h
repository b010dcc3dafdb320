#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::menu {

class Property_TokenCollector;

// One seat of a seat layout: played by a person or the computer, with the switch between the
// two and the label that shows "AI" or "P" and the seat number, in the player's language.
class Property_PlayerSwitcher : public engine::Component {
 public:
  bool isAI = false;
  int id = 1;
  engine::Ref<Property_TokenCollector> tokenCollector;  // found among the parents on waking
  bool canChangeType = false;
  engine::Ref<engine::ui::Button> changingButton;
  engine::Ref<engine::ui::Text> PlayerText;

  // Refreshes the label, then re-applies the collector's chosen option so the computer flags
  // follow the seat types.
  void UpdateProperty();
  // A press of the switch: changes this seat's type (and maybe the others').
  void ChangeType();

  void Awake() override;

 private:
  void RefreshLabel();
};

}  // namespace game::menu
