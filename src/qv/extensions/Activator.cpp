/*
 * Sets the active state of a whole list of objects in one shared loop; Activate passes true and
 * Deactivate false.
 */
#include "qv/extensions/Activator.h"

namespace qv {

namespace {
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& ref : objects) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(active);
  }
}
}  // namespace

void Activator::Activate() {
  SetAllActive(Objects, true);
}

void Activator::Deactivate() {
  SetAllActive(Objects, false);
}

}  // namespace qv
