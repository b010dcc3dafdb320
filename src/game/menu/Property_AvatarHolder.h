#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::menu {

// A place that shows an avatar: a button whose own picture shows it, and a picture.
class Property_AvatarHolder : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> avatarButton;
  engine::Ref<engine::ui::Image> avatarImage;
};

}  // namespace game::menu
