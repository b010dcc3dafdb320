#pragma once

#include <cassert>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Registry.h"

namespace engine {

namespace detail {
// The registry of the current thread's world; set by World whenever the current world changes.
// Read inline because every Ref dereference goes through it.
extern constinit thread_local const Registry* tCurrentRegistry;
}  // namespace detail

// Weak reference to an object of a world, read through the current thread's world. It reads
// as empty once the object has been removed (at the end of the frame it was destroyed in), and
// in any world but the object's own. Every reference that outlives one call is a Ref; raw
// pointers never cross a frame or a co_await.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: empty reference reads naturally as nullptr
  Ref(T* object) : handle_(object ? object->GetHandle() : Handle{}) {}  // NOLINT
  Ref(T& object) : handle_(object.GetHandle()) {}                       // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}  // NOLINT: upcast

  T* Get() const {
    const Registry* registry = detail::tCurrentRegistry;
    if (handle_.generation == 0 || registry == nullptr) return nullptr;
    return static_cast<T*>(registry->Get(handle_));
  }
  T* operator->() const {
    T* object = Get();
    assert(object && "dereferenced an empty Ref");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  Handle GetHandle() const { return handle_; }
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  Handle handle_;
};

}  // namespace engine
