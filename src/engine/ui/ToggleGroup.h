#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

// Makes its toggles a choice of one: turning one on turns the others off. Unless switching off
// is allowed, the toggle that is on stays on when pressed.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // Turns every other toggle of the group off (telling their listeners).
  void NotifyToggleOn(Toggle& on);
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
