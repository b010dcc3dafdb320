/*
 * Holds a scene object's components and transform, and finds components by type on the object, up
 * through its parents or down through its children. `AddComponent` builds the component, works out
 * at compile time its update order and which scheduled hooks it overrides, then passes it to
 * `Attach`, which gives it its owner and tells the world. Activity is kept as two flags, the
 * object's own and the one combined with its parents', which is recomputed when either side
 * changes.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: name, layer, activity, a transform and the components it owns.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The component has no owner until `Attach` runs, so its constructor must not call
    // gameObject(), transform() or world().
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.executionOrder_ = ExecutionOrderOf<T>();
    Attach(std::move(component), HooksOf<T>());
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      // A component awaiting destruction may still be in the list but is no longer found; the cast
      // also matches types derived from T.
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyPending()) return typed;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyPending()) {
        out.push_back(typed);
      }
    }
    return out;
  }
  // This object's component, or the nearest parent's.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // This object's own component counts even when the object is inactive. An inactive child is
    // skipped with its whole subtree unless `includeInactive` is set, and one child's branch is
    // searched fully before the next child.
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.Children()) {
      const GameObject& go = child->gameObject();
      if (!includeInactive && !go.ActiveInHierarchy()) continue;
      if (T* found = go.GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  template <typename T>
  static constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    // Without an override, `&T::Update` names the base member and has Component's pointer type; an
    // override in T or in a class between them changes that type and sets the bit.
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>) {
      hooks |= Component::kUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnMouseDown), void (Component::*)()>) {
      hooks |= Component::kMouseDown;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnMouseOver), void (Component::*)()>) {
      hooks |= Component::kMouseOver;
    }
    return hooks;
  }

  template <typename T>
  static constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
      return T::kExecutionOrder;
    } else {
      return 0;
    }
  }

  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  // Recomputes activity after this object's parent changed or its own flag changed.
  void OnParentActivityChanged();
  void PropagateActivity(bool parentActive);

  World& world_;
  Transform transform_;
  // Declared after `transform_`, so the components are destroyed first and their destructors still
  // find a live transform.
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;  // kept across scene loads
};

inline Transform& Component::transform() const {
  return owner_->transform();
}
inline World& Component::world() const {
  return owner_->world();
}

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace engine
