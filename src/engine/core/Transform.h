#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, with the world values
// cached and recomputed only after something in the parent chain changed.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat r);
  void SetLocalScale(glm::vec3 s);

  glm::vec3 Position() const {
    Refresh();
    return worldPosition_;
  }
  glm::quat Rotation() const {
    Refresh();
    return worldRotation_;
  }
  // Scale in world space, ignoring skew (product of the scales up the chain).
  glm::vec3 LossyScale() const {
    Refresh();
    return worldScale_;
  }
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat r);

  // Changes whenever the world position, rotation or scale was recomputed; lets readers cache
  // what they derive from them.
  std::uint32_t WorldVersion() const {
    Refresh();
    return worldVersion_;
  }

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  Transform* Parent() const { return parent_; }
  // Reparents; with keepWorld the world position and rotation stay as they are.
  void SetParent(Transform* parent, bool keepWorld = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t i) const { return *children_[i]; }
  const std::vector<Transform*>& Children() const { return children_; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  // Depth-first search of the subtree (not including this transform) by object name.
  Transform* Find(const std::string& name) const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty() const;
  void Refresh() const {
    if (dirty_) Recompute();
  }
  void Recompute() const;
  void DetachFromParent();

  GameObject& owner_;
  // Hierarchy links are not owning: the world owns every object, and removing an object
  // removes its children with it, so these never outlive what they point at.
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};

  mutable bool dirty_ = false;
  mutable glm::vec3 worldPosition_{0.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
  mutable std::uint32_t worldVersion_ = 1;
};

}  // namespace engine
