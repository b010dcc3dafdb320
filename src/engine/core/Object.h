#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identity of a live object: its world, and its slot in that world's registry. Generation 0
// never names a live object; world ids are never reused within a process.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  std::uint32_t world = 0;
  friend bool operator==(const Handle&, const Handle&) = default;
};

// Common base of scene objects and components: a name and a registry handle.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Handle GetHandle() const { return handle_; }
  // True once Destroy was called; the object is freed at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  friend class GameObject;
  std::string name_;
  Handle handle_;
  bool destroyPending_ = false;
};

}  // namespace engine
