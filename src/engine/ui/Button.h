#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Calls its listeners when pressed and released over it while interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  // Acts as if clicked (keyboard shortcuts, scripts); ignored when not interactable.
  void Press();
};

}  // namespace engine::ui
