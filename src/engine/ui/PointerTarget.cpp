/*
 * Keeps the keyboard focus in one shared slot, and SetSelected notifies the old target before the
 * new one.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace engine::ui {

namespace {
WorldStatic<Ref<PointerTarget>>& SelectedSlot() {
  static WorldStatic<Ref<PointerTarget>> selected;
  return selected;
}
}  // namespace

PointerTarget* PointerTarget::Selected() {
  return SelectedSlot().Get().Get();
}

void PointerTarget::SetSelected(PointerTarget* target) {
  Ref<PointerTarget>& slot = SelectedSlot().Get();
  PointerTarget* previous = slot.Get();
  if (previous == target) return;
  // Stored before the callbacks run, so Selected() already gives the new target inside OnDeselect.
  slot = target;
  if (previous != nullptr) previous->OnDeselect();
  if (target != nullptr) target->OnSelect();
}

}  // namespace engine::ui
