#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace game::menu {

// One name entry line of the name panel: the field and the picture of the seat's token.
class Property_TokenNameInputField : public engine::Component {
 public:
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Image> TokenIconImg;
};

}  // namespace game::menu
