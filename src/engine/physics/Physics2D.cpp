/*
 * Finds which 2D colliders a circle or point touches by walking one world's registered colliders
 * in order. Colliders join and leave that walk through their enable and disable callbacks, while
 * Awake and OnDestroy only keep the count that sizes the lists. Both circle queries share one list
 * filtered by mask, so switching masks rebuilds it; the topmost query filters the full list
 * itself.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
bool InMask(const Collider2D* c, LayerMask mask) {
  const int layer = c->gameObject().Layer();
  // The range test comes first because shifting a 32-bit value by a negative amount or by 32 or
  // more is undefined. Layer 2 tests the bit worth 4.
  return layer >= 0 && layer < 32 && (mask & (LayerMask{1} << layer)) != 0;
}
}  // namespace

const Collider2D::Cached& Collider2D::RecomputeShape(std::uint32_t version) const {
  const Transform& t = transform();
  const glm::vec2 extent = LocalExtent();
  const glm::vec3 s = t.LossyScale();
  const glm::quat r = t.Rotation();
  // The offset is scaled, then rotated, then moved: offset (1, 0) at scale 2, turned 90 degrees
  // about z at (5, 5), puts the centre at (5, 7).
  const glm::vec3 p = t.Position() + r * glm::vec3(offset.x * s.x, offset.y * s.y, 0.0f);
  const glm::vec3 axis = r * glm::vec3(1.0f, 0.0f, 0.0f);
  const float axisLength = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  cached_.version = version;
  cached_.offset = offset;
  // The extent is kept before scaling, since Shape2D compares it with the local fields.
  cached_.extent = extent;
  cached_.center = {p.x, p.y};
  // OverlapsCircle needs a unit axis. An object turned until its x axis points along z projects to
  // zero length, so the world x axis stands in to avoid dividing by zero.
  cached_.axisX = axisLength > 0.0f ? glm::vec2(axis.x, axis.y) / axisLength : glm::vec2(1, 0);
  if (shape_ == Shape::Circle) {
    // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 at scale
    // (2, -3) becomes 1.5.
    const float radius = extent.x * std::max(std::abs(s.x), std::abs(s.y));
    cached_.worldExtent = {radius, radius};
  } else {
    cached_.worldExtent = {extent.x * std::abs(s.x), extent.y * std::abs(s.y)};
  }
  return cached_;
}

glm::vec2 Collider2D::WorldCenter() const {
  return Shape2D().center;
}

float Collider2D::WorldZ() const {
  return transform().Position().z;
}

float CircleCollider2D::WorldRadius() const {
  return Shape2D().worldExtent.x;
}

bool Collider2D::ContainsPoint(glm::vec2 point) const {
  return OverlapsCircle(point, 0.0f);
}

bool Collider2D::OverlapsCircle(glm::vec2 center, float radius) const {
  const Cached& shape = Shape2D();
  const glm::vec2 d = center - shape.center;
  if (shape_ == Shape::Circle) {
    const float r = shape.worldExtent.x + radius;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  // Box: bring the circle centre into the box's frame (rotation about z only).
  const glm::vec2 ax = shape.axisX;
  // Projects onto the box's axis and its perpendicular, which undoes the rotation: with axis (0,
  // 1), d = (0, 2) becomes (2, 0).
  const glm::vec2 local{d.x * ax.x + d.y * ax.y, -d.x * ax.y + d.y * ax.x};
  const glm::vec2 half = shape.worldExtent;
  const glm::vec2 nearest{std::clamp(local.x, -half.x, half.x),
                          std::clamp(local.y, -half.y, half.y)};
  const glm::vec2 e = local - nearest;
  // A centre inside the box clamps to itself, leaving distance zero, so even radius 0 hits;
  // touching an edge counts too.
  return e.x * e.x + e.y * e.y <= radius * radius;
}

void Collider2D::Awake() {
  world().physics().ColliderCreated();
}
void Collider2D::OnDestroy() {
  world().physics().ColliderRemoved();
}

void Collider2D::OnEnable() {
  world().physics().Register(this);
}
void Collider2D::OnDisable() {
  world().physics().Unregister(this);
}

void PhysicsWorld2D::ColliderCreated() {
  ++existing_;
  // Doubling spaces out the growth: from empty, the first collider reserves 2, the third 6.
  if (colliders_.capacity() < existing_) colliders_.reserve(existing_ * 2);
  if (results_.capacity() < existing_) results_.reserve(existing_ * 2);
  if (masked_.capacity() < existing_) masked_.reserve(existing_ * 2);
}

void PhysicsWorld2D::ColliderRemoved() {
  // The count is unsigned and would wrap to a huge value below zero.
  if (existing_ > 0) --existing_;
}

void PhysicsWorld2D::Register(Collider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) {
    colliders_.push_back(collider);
    // Appending to both lists keeps the filtered one in registration order without a rebuild.
    if (maskedValid_ && InMask(collider, maskedLayers_)) masked_.push_back(collider);
  }
}

void PhysicsWorld2D::Unregister(Collider2D* collider) {
  // Keeps the order of registration, so query results come out in a stable order.
  const auto it = std::find(colliders_.begin(), colliders_.end(), collider);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  // An invalid filtered list may still hold the removed pointer; InMaskedLayers clears it before
  // it is read again.
  if (!maskedValid_) return;
  const auto masked = std::find(masked_.begin(), masked_.end(), collider);
  if (masked != masked_.end()) masked_.erase(masked);
}

const std::vector<Collider2D*>& PhysicsWorld2D::InMaskedLayers(LayerMask mask) {
  if (!maskedValid_ || maskedLayers_ != mask) {
    masked_.clear();
    for (Collider2D* c : colliders_) {
      if (InMask(c, mask)) masked_.push_back(c);
    }
    maskedLayers_ = mask;
    maskedValid_ = true;
  }
  return masked_;
}

// Flattened: the overlap test of each collider is inlined into the loop, which the cells'
// queries run over every token detector.
[[gnu::flatten]] const std::vector<Collider2D*>& PhysicsWorld2D::OverlapCircleAll(glm::vec2 center,
                                                                                  float radius,
                                                                                  LayerMask mask) {
  results_.clear();
  for (Collider2D* c : InMaskedLayers(mask)) {
    if (c->OverlapsCircle(center, radius)) results_.push_back(c);
  }
  return results_;
}

Collider2D* PhysicsWorld2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
  for (Collider2D* c : InMaskedLayers(mask)) {
    // Returns the earliest registered hit, not the nearest.
    if (c->OverlapsCircle(center, radius)) return c;
  }
  return nullptr;
}

Collider2D* PhysicsWorld2D::TopmostAt(glm::vec2 point, LayerMask mask) const {
  Collider2D* best = nullptr;
  for (Collider2D* c : colliders_) {
    if (!InMask(c, mask) || !c->ContainsPoint(point)) continue;
    // With z values -1, 0, -1 in registration order, the third collider wins.
    if (best == nullptr || c->WorldZ() <= best->WorldZ()) best = c;
  }
  return best;
}

const std::vector<Collider2D*>& Physics2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                            LayerMask mask) {
  return World::Current().physics().OverlapCircleAll(center, radius, mask);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
  return World::Current().physics().OverlapCircle(center, radius, mask);
}

}  // namespace engine
