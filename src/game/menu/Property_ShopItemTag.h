#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::menu {

// What one entry of a shop list shows; it has no behaviour of its own.
class Property_ShopItemTag : public engine::Component {
 public:
  glm::vec4 TagBGColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::ui::Image> Tag;
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> AmountText;
  engine::Ref<engine::ui::Text> Description;
  engine::Ref<engine::ui::Button> BuyingButton;
};

}  // namespace game::menu
