/*
 * Derives a widget's state from its switches, canvas groups and the pointer, then writes the
 * matching tint to its graphic. No state is stored: layout works it out afresh. Changes therefore
 * show at the next layout pass.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::CurrentState() const {
  // Tested first, so a widget switched off while held down shows as disabled, not pressed.
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  return Canvas::HoveredTarget() == this ? State::Highlighted : State::Normal;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::BeforeChildLayout(TextMetrics& metrics) {
  (void)metrics;
  Graphic* graphic = TargetGraphic();
  if (graphic == nullptr) return;
  switch (CurrentState()) {
    case State::Normal:
      graphic->tint = colors.normalColor;
      break;
    case State::Highlighted:
      graphic->tint = colors.highlightedColor;
      break;
    case State::Pressed:
      graphic->tint = colors.pressedColor;
      break;
    case State::Disabled:
      graphic->tint = colors.disabledColor;
      break;
  }
}

void Selectable::OnDisable() {
  // Keeps the selection from staying on a disabled widget; another widget's selection is left
  // alone.
  if (Selected() == this) SetSelected(nullptr);
}

}  // namespace engine::ui
