#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The started components that have an Update, in update order: by execution order, then in the
// order they started. Each keeps its place whether its Update sleeps or not; the pass visits the
// awake ones only (a bit per place), so a sleep or a wake costs the flip of one bit.
class UpdateSchedule {
 public:
  // A component that has just started: it goes after every component of its execution order
  // (components start in the start phase, never during the pass).
  void Add(Component& component);
  void Remove(Component& component);
  void SetAwake(Component& component, bool awake);

  // Updates every awake component that is enabled and active, in order. One woken during the
  // pass at a later place updates in the same pass, at an earlier place from the next pass on;
  // one that sleeps, is disabled or removed before its place is skipped.
  void Run(float deltaTime);

 private:
  // The components of one execution order, in start order; a removed one leaves an empty place
  // until the group is compacted.
  struct Group {
    int order = 0;
    std::vector<Component*> members;   // not owning: a component is removed here before it is freed
    std::vector<std::uint64_t> awake;  // bit i: members[i] is awake
    std::size_t removed = 0;
  };

  static bool ManyRemoved(const Group& group) {
    return group.removed != 0 && group.removed * 4 >= group.members.size();
  }
  // Drops the empty places and renumbers the members (never during the pass).
  static void Compact(Group& group);

  std::vector<Group> groups_;  // ascending execution order
  // Groups made ready with the first one (a scene being built), taken by the execution orders
  // that first appear later, so that a component starting in a frame that makes no object does
  // not allocate.
  std::vector<Group> ready_;
  bool running_ = false;
};

}  // namespace engine
