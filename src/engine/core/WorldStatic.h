#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Storage of the statics that belong to one world (GameManager.instance, Dice.canRoll, ...).
class WorldStatics {
 public:
  // Read many times a frame: a value that exists is two loads away; the first read of a world
  // makes it out of line.
  template <typename T>
  T& Get(std::size_t id, const T& initial) {
    if (id < slots_.size()) [[likely]] {
      if (SlotBase* slot = slots_[id].get()) [[likely]]
        return static_cast<Slot<T>*>(slot)->value;
    }
    return Make(id, initial);
  }
  static std::size_t NextId();

 private:
  struct SlotBase {
    virtual ~SlotBase() = default;
  };
  template <typename T>
  struct Slot : SlotBase {
    explicit Slot(const T& v) : value(v) {}
    T value;
  };
  template <typename T>
  [[gnu::noinline]] T& Make(std::size_t id, const T& initial) {
    if (id >= slots_.size()) slots_.resize(id + 1);
    auto& slot = slots_[id];
    if (!slot) slot = std::make_unique<Slot<T>>(initial);
    return static_cast<Slot<T>*>(slot.get())->value;
  }
  std::vector<std::unique_ptr<SlotBase>> slots_;
};

namespace detail {
// The statics of the current thread's world; set by World whenever the current world changes.
// Read inline because the game reads its statics many times a frame.
extern constinit thread_local WorldStatics* tCurrentStatics;
}  // namespace detail

inline WorldStatics& CurrentWorldStatics() {
  assert(detail::tCurrentStatics != nullptr && "no world on this thread");
  return *detail::tCurrentStatics;
}

// A static field whose value belongs to the current thread's world: each world starts with the
// initial value, and worlds never see each other's values.
template <typename T>
class WorldStatic {
 public:
  explicit WorldStatic(T initial = T{})
      : id_(WorldStatics::NextId()), initial_(std::move(initial)) {}
  T& Get() const { return CurrentWorldStatics().Get<T>(id_, initial_); }
  operator T&() const { return Get(); }  // NOLINT: reads like the plain static it stands for
  WorldStatic& operator=(const T& value) {
    Get() = value;
    return *this;
  }

 private:
  std::size_t id_;
  T initial_;
};

}  // namespace engine
