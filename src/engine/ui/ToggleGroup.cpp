/*
 * Keeps references to its toggles and, when one turns on, switches the others off through their
 * own SetIsOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped here, so the list does not grow with them.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t.Get() == nullptr; });
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end()) {
    toggles_.emplace_back(&toggle);
  }
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
  // A copy: listeners may change the group.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& ref : members) {
    Toggle* t = ref.Get();
    // SetIsOn(false) does not itself notify the group, and it returns at once for a toggle already
    // off.
    if (t != nullptr && t != &on) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& ref : toggles_) {
    if (Toggle* t = ref.Get(); t != nullptr && t->isOn()) return t;
  }
  return nullptr;
}

}  // namespace engine::ui
