/*
 * Holds suspended routines in start order and resumes the due ones in a frame phase and an
 * end-of-frame phase. Stopping only marks an entry, because a routine can stop itself or others
 * while it runs. CollectStopped destroys the marked frames once no resumption is in progress.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
double ScaledTimeNow() {
  return World::Current().time().time;
}
double RealTimeNow() {
  return World::Current().time().realtimeSinceStartup;
}
}  // namespace detail

Scheduler::~Scheduler() {
  for (Entry& e : entries_) e.handle.destroy();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  // Ids start at 1, so 0 tells the caller that nothing was started.
  if (!handle) return 0;
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{id, Ref<Component>(owner), handle, false});
  // A routine runs at once up to its first wait, like a plain call.
  Resume(entries_.size() - 1);
  // Frees a routine that finished without waiting. When Start is called from inside another
  // routine this does nothing, and the outer call collects later.
  CollectStopped();
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id == id) e.stopped = true;
  }
}

void Scheduler::StopAllOf(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner.GetHandle() == owner.GetHandle()) e.stopped = true;
  }
}

void Scheduler::StopAllOf(const GameObject& object) {
  for (Entry& e : entries_) {
    const Component* owner = e.owner.Get();
    if (owner == nullptr || &owner->gameObject() == &object) e.stopped = true;
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && !e.stopped; });
}

bool Scheduler::Due(const Entry& e, bool endOfFrame, double scaledTime, double realTime) const {
  const RoutineWait& w = e.handle.promise().wait;
  using Kind = RoutineWait::Kind;
  // Must come before the switch: the end-of-frame phase passes zero for both times, so the time
  // kinds cannot be judged in it.
  if (endOfFrame) return w.kind == Kind::EndOfFrame;
  switch (w.kind) {
    case Kind::NextFrame:
      return true;
    case Kind::ScaledTime:
      return scaledTime >= w.until;
    case Kind::RealTime:
      return realTime >= w.until;
    case Kind::EndOfFrame:
      return false;
    case Kind::Condition:
      // An empty condition counts as met; calling an empty std::function would throw.
      return !w.condition || w.condition();
  }
  return false;
}

void Scheduler::Resume(std::size_t index) {
  // Copy the handle: resuming may start routines and grow the vector.
  const Routine::Handle handle = entries_[index].handle;
  ++running_;
  handle.resume();
  --running_;
  // The entry is looked up again because the vector may have moved. The index still holds, as
  // nothing is erased while running_ is above zero.
  if (handle.done()) entries_[index].stopped = true;
}

void Scheduler::RunPhase(bool endOfFrame, double scaledTime, double realTime) {
  const std::size_t count = entries_.size();  // routines started during the phase wait
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.stopped) continue;
    const Component* owner = e.owner.Get();
    // An inactive owner ends its routines for good; activating the object again does not bring
    // them back.
    if (owner == nullptr || owner->IsDestroyPending() || !owner->gameObject().ActiveInHierarchy()) {
      e.stopped = true;
      continue;
    }
    // Resume comes last in the loop body because it can grow the vector and leave e dangling.
    if (Due(e, endOfFrame, scaledTime, realTime)) Resume(i);
  }
  CollectStopped();
}

void Scheduler::ResumeFrame(double scaledTime, double realTime) {
  RunPhase(false, scaledTime, realTime);
}

void Scheduler::ResumeEndOfFrame() {
  RunPhase(true, 0.0, 0.0);
}

void Scheduler::CollectStopped() {
  // Destroying a suspended caller's frame or shifting entries now would break the resumptions
  // still on the stack.
  if (running_ != 0) return;
  auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const Entry& e) { return !e.stopped; });
  for (auto it = keep; it != entries_.end(); ++it) it->handle.destroy();
  entries_.erase(keep, entries_.end());
}

}  // namespace engine
