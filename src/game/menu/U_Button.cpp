#include "game/menu/U_Button.h"

namespace game::menu {

namespace {

// A copy, so a handler may change the list.
void Run(std::vector<std::function<void()>> handlers) {
  for (const auto& handler : handlers) {
    if (handler) handler();
  }
}

}  // namespace

void U_Button::OnMouseDown() {
  Run(OnMouseDownEvent);
}

void U_Button::OnMouseOver() {
  Run(OnMouseOverEvent);
}

}  // namespace game::menu
