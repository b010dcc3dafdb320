#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a scene object. The world calls the lifecycle hooks in the order
// documented in docs/ARCHITECTURE.md; a component overrides only the hooks it needs, and the
// world only schedules Update, OnMouseDown and OnMouseOver for components that override them.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // A component with nothing to do can let its Update sleep until something wakes it; asleep,
  // it costs the frame nothing (the update pass never visits it) and keeps its place in the
  // update order.
  void SetUpdateAsleep(bool asleep) {
    if (updateAsleep_ != asleep) ChangeUpdateSleep(asleep);
  }
  bool UpdateAsleep() const { return updateAsleep_; }

  // Starts a routine owned by this component: it runs at once up to its first wait, then is
  // resumed by the world once per frame. It stops when this object is deactivated or removed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent() const;

 public:
  // Lifecycle hooks, called only by the world. Overrides must be public too, so the world can
  // see which hooks a component type has.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float deltaTime) { (void)deltaTime; }
  virtual void OnMouseDown() {}
  virtual void OnMouseOver() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;

 private:
  friend class World;
  friend class GameObject;
  friend class UpdateSchedule;

  enum Hooks : std::uint8_t { kUpdate = 1, kMouseDown = 2, kMouseOver = 4 };

  void ChangeUpdateSleep(bool asleep);

  GameObject* owner_ = nullptr;  // the owning object outlives its components
  // Update order between component types: lower values update earlier in the frame; equal
  // values update in the order they started. A type sets it with
  // `static constexpr int kExecutionOrder = -100;` (0 when absent).
  int executionOrder_ = 0;
  // Where the update schedule keeps it once started: its execution order's group and its place
  // there (the components of one order are kept in the order they started).
  std::uint32_t updateGroup_ = 0;
  std::uint32_t updatePlace_ = 0;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool updateAsleep_ = false;
  bool updateScheduled_ = false;  // started with an Update and not yet removed
};

}  // namespace engine

// The component lookups above are defined with the object that holds the components.
#include "engine/core/GameObject.h"  // IWYU pragma: export
