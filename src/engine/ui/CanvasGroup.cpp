/*
 * Climbs from the object to the root and answers false at the first enabled group that is not
 * interactable, otherwise true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::InteractableAt(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine::ui
