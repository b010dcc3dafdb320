/*
 * Keeps the parent and child links and works out world placement lazily. Setters store local
 * values and mark the subtree dirty; the next read of a world value recomputes this transform and
 * whichever parents are dirty. World-space setters convert to local values through the parent
 * first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() const {
  if (dirty_) return;  // a dirty transform's subtree is dirty already
  dirty_ = true;
  for (const Transform* child : children_) child->MarkDirty();
}

void Transform::Recompute() const {
  if (parent_ == nullptr) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    // The parent must be current before its values are used. This also means a clean transform has
    // no dirty ancestor, which is what lets MarkDirty stop early.
    parent_->Refresh();
    // Scale applies first, then rotation, then translation: with an unrotated parent at x = 10 and
    // scale 2, local x = 1 lands at 12.
    worldPosition_ =
        parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  }
  dirty_ = false;
  ++worldVersion_;
}

void Transform::SetLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  // Clearing the flag gets past MarkDirty's early return, so the children are visited even if this
  // transform was dirty already.
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalRotation(glm::quat r) {
  localRotation_ = r;
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

void Transform::SetPosition(glm::vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  Refresh();
  return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  Refresh();
  const glm::vec3 unrotated = glm::inverse(worldRotation_) * (world - worldPosition_);
  // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
  auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDiv(unrotated.x, worldScale_.x), safeDiv(unrotated.y, worldScale_.y),
          safeDiv(unrotated.z, worldScale_.z)};
}

// Only unlinks: refreshing the cached values and the activity is left to the caller.
void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so a transform cannot become its own parent either.
  for (const Transform* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read while the old parent is still linked, since a refresh goes through it.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  dirty_ = false;
  MarkDirty();
  // Local scale is left as it is, so the world scale may still change under the new parent.
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  // Comes last because it can run component hooks, which then see the finished placement and
  // links.
  owner_.OnParentActivityChanged();
}

std::size_t Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Larger
  // values are clamped to the end, which SetAsLastSibling relies on.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(SIZE_MAX);
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* child : children_) {
    if (child->owner_.Name() == name) return child;
    // A match deep under an earlier child wins over a later direct child.
    if (Transform* found = child->Find(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
