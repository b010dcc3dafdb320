/*
 * Changes a component's enabled state, update sleep and coroutines, keeping the flags here and
 * leaving the hooks, update schedule and scheduler to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_->ActiveInHierarchy() && !IsDestroyPending();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    world().Wake(*owner_);
  } else {
    world().CallDisable(*this);
  }
}

void Component::ChangeUpdateSleep(bool asleep) {
  updateAsleep_ = asleep;
  // While the component is unscheduled only the flag changes, since it has no place in the
  // schedule to mark.
  if (updateScheduled_) world().updates_.SetAwake(*this, !asleep);
}

RoutineId Component::StartCoroutine(Routine routine) {
  // Like the engine it stands for, an inactive object cannot start routines.
  if (!owner_->ActiveInHierarchy() || IsDestroyPending()) return 0;
  return world().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  world().scheduler().Stop(id);
}
void Component::StopAllCoroutines() {
  world().scheduler().StopAllOf(*this);
}

}  // namespace engine
