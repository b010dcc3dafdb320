#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;

// Runs the routines of one world on its main thread. A routine is resumed at most once per
// phase; one started during a phase waits for the next one. Stopped routines are never resumed
// again, and their frames are freed only when no routine is running.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  void StopAllOf(const GameObject& object);
  bool IsRunning(RoutineId id) const;

  // The frame phase: resumes every routine whose wait is over, except end-of-frame ones.
  void ResumeFrame(double scaledTime, double realTime);
  // The end-of-frame phase.
  void ResumeEndOfFrame();
  std::size_t Count() const { return entries_.size(); }
  // Frees the frames of stopped routines; does nothing while a routine is running.
  void CollectStopped();

 private:
  struct Entry {
    RoutineId id = 0;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  bool Due(const Entry& e, bool endOfFrame, double scaledTime, double realTime) const;
  void Resume(std::size_t index);
  void RunPhase(bool endOfFrame, double scaledTime, double realTime);

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  int running_ = 0;  // depth of routine resumption in progress
};

}  // namespace engine
