#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  (void)event;
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::BeforeChildLayout() {
  Selectable::BeforeChildLayout();
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine::ui
