#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/match/MatchTypes.h"
#include "game/menu/Property_TokenNameInputField.h"

namespace game::menu {

// The name panel: one entry line per human seat while it is shown; every edit of a line
// stores the text as that seat colour's player name.
class NameSelectionSystem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TokenNameSelectionContainer;
  // Builds one entry line (an object holding a Property_TokenNameInputField).
  engine::Prefab tokenNameInputFieldTemplate;
  std::vector<engine::Ref<Property_TokenNameInputField>> shownInputFields;
  engine::ui::SpriteRef RedTokenIcon, YellowTokenIcon, GreenTokenIcon, BlueTokenIcon;

  engine::ui::SpriteRef getTokenIconFromColor(match::GotiColor color) const;
  static std::string_view getGotiNameFromColor(match::GotiColor color) {
    return match::getGotiNameFromColor(color);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::menu
