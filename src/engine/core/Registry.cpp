/*
 * Hands out handles to slots, reusing the most recently freed slot first through a list linked by
 * nextFree.
 */
#include "engine/core/Registry.h"

namespace engine {

Handle Registry::Add(Object* object) {
  std::uint32_t index;
  if (freeHead_ != kNoFree) {
    index = freeHead_;
    freeHead_ = slots_[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = object;
  ++live_;
  return Handle{index, slots_[index].generation, world_};
}

void Registry::Remove(Handle handle) {
  // A stale handle stops here, so no slot enters the free list twice.
  if (Get(handle) == nullptr) return;
  Slot& slot = slots_[handle.index];
  slot.object = nullptr;
  ++slot.generation;
  // On wrapping round, generation 0 is skipped because it marks an empty handle.
  if (slot.generation == 0) slot.generation = 1;
  slot.nextFree = freeHead_;
  freeHead_ = handle.index;
  --live_;
}

}  // namespace engine
