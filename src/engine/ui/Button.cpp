/*
 * Routes pointer clicks and scripted presses through one interactable check before calling the
 * listeners.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent& event) {
  (void)event;
  Press();
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
