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
  return layer >= 0 && layer < 32 && (mask & (LayerMask{1} << layer)) != 0;
}
}  // namespace

glm::vec2 Collider2D::WorldCenter() const {
  const Transform& t = transform();
  const glm::vec3 scale = t.LossyScale();
  const glm::vec3 p = t.Position() + t.Rotation() * glm::vec3(offset.x * scale.x,
                                                              offset.y * scale.y, 0.0f);
  return {p.x, p.y};
}

float Collider2D::WorldZ() const { return transform().Position().z; }

float CircleCollider2D::WorldRadius() const {
  const glm::vec3 s = transform().LossyScale();
  return radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool Collider2D::ContainsPoint(glm::vec2 point) const { return OverlapsCircle(point, 0.0f); }

bool Collider2D::OverlapsCircle(glm::vec2 center, float radius) const {
  const glm::vec2 c = WorldCenter();
  if (shape_ == Shape::Circle) {
    const float r = static_cast<const CircleCollider2D*>(this)->WorldRadius() + radius;
    const glm::vec2 d = center - c;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  // Box: bring the circle centre into the box's frame (rotation about z only).
  const auto& box = static_cast<const BoxCollider2D&>(*this);
  const glm::vec3 s = transform().LossyScale();
  const glm::vec2 half{0.5f * box.size.x * std::abs(s.x), 0.5f * box.size.y * std::abs(s.y)};
  const glm::vec3 local = glm::inverse(transform().Rotation()) *
                          glm::vec3(center.x - c.x, center.y - c.y, 0.0f);
  const glm::vec2 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
  const glm::vec2 d{local.x - nearest.x, local.y - nearest.y};
  return d.x * d.x + d.y * d.y <= radius * radius;
}

void Collider2D::OnEnable() { world().physics().Register(this); }
void Collider2D::OnDisable() { world().physics().Unregister(this); }

void PhysicsWorld2D::Register(Collider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) {
    colliders_.push_back(collider);
  }
}

void PhysicsWorld2D::Unregister(Collider2D* collider) {
  // Keeps the order of registration, so query results come out in a stable order.
  const auto it = std::find(colliders_.begin(), colliders_.end(), collider);
  if (it != colliders_.end()) colliders_.erase(it);
}

const std::vector<Collider2D*>& PhysicsWorld2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                                 LayerMask mask) {
  results_.clear();
  for (Collider2D* c : colliders_) {
    if (InMask(c, mask) && c->OverlapsCircle(center, radius)) results_.push_back(c);
  }
  return results_;
}

Collider2D* PhysicsWorld2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask) {
  for (Collider2D* c : colliders_) {
    if (InMask(c, mask) && c->OverlapsCircle(center, radius)) return c;
  }
  return nullptr;
}

Collider2D* PhysicsWorld2D::TopmostAt(glm::vec2 point, LayerMask mask) const {
  Collider2D* best = nullptr;
  for (Collider2D* c : colliders_) {
    if (!InMask(c, mask) || !c->ContainsPoint(point)) continue;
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
