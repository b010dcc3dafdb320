#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// An on/off switch. A click flips it; its graphic (a check mark or a knob) shows while on.
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // shown while on

  // Joins the group (nullptr leaves it); joining while on turns the group's others off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.Get(); }

  bool isOn() const { return isOn_; }
  // Sets the state and, when it changed, tells the listeners.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;
  void BeforeChildLayout(TextMetrics& metrics) override;
  void OnDestroy() override;

 private:
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
