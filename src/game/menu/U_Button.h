#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game::menu {

// A scene object the player can press (through its collider): calls its handlers on a press,
// and every frame the pointer rests over it.
class U_Button : public engine::Component {
 public:
  std::vector<std::function<void()>> OnMouseDownEvent;
  std::vector<std::function<void()>> OnMouseOverEvent;

  void OnMouseDown() override;
  void OnMouseOver() override;
};

}  // namespace game::menu
