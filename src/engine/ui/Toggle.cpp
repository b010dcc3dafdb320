/*
 * Holds an on/off flag that clicks flip through SetIsOn, which turns the rest of the group off
 * before telling the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored first, so listeners of the group's other toggles already see this one on.
  isOn_ = on;
  if (on) {
    if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(*this);
  }
  onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group == nullptr) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  // Bypasses the group as well as the listeners; the graphic catches up in BeforeChildLayout.
  isOn_ = on;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  (void)event;
  if (!IsInteractable()) return;
  // In a group that needs one choice, the chosen toggle stays on.
  const ToggleGroup* g = group_.Get();
  if (isOn_ && g != nullptr && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::BeforeChildLayout(TextMetrics& metrics) {
  Selectable::BeforeChildLayout(metrics);
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine::ui
