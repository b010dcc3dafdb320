#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Slot map from handles to live objects of one world. A freed slot bumps its generation, so
// every handle that named the old object reads as empty from then on; a handle of another
// world never resolves here.
class Registry {
 public:
  explicit Registry(std::uint32_t world) : world_(world) {}

  Handle Add(Object* object);
  void Remove(Handle handle);
  Object* Get(Handle handle) const {
    if (handle.world != world_ || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
  std::size_t LiveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;  // not owning: the world owns every object
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
  };
  std::uint32_t world_;
  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = kNoFree;
  std::size_t live_ = 0;
  static constexpr std::uint32_t kNoFree = UINT32_MAX;
};

}  // namespace engine
