#pragma once

#include <bit>
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// A 2D collider in the plane z = const of its object. Registered with the world's Physics2D
// while it is active and enabled.
class Collider2D : public Component {
 public:
  enum class Shape : std::uint8_t { Circle, Box };

  Shape GetShape() const { return shape_; }
  // Changing offset, radius or size takes effect at the next query.
  glm::vec2 offset{0.0f};
  bool isTrigger = false;

  // World-space centre, and the object's z (smaller z is nearer the camera).
  glm::vec2 WorldCenter() const;
  float WorldZ() const;
  bool ContainsPoint(glm::vec2 point) const;
  bool OverlapsCircle(glm::vec2 center, float radius) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  explicit Collider2D(Shape shape) : shape_(shape) {}

 private:
  friend class CircleCollider2D;
  // World-space shape, recomputed when the transform or the shape's fields changed.
  struct Cached {
    std::uint32_t version = 0;
    glm::vec2 offset{0.0f};
    glm::vec2 extent{0.0f};  // radius in x for circles; half size for boxes
    glm::vec2 center{0.0f};
    glm::vec2 worldExtent{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};  // the box's local x axis in the world (rotation about z)
  };
  const Cached& Shape2D() const;
  const Cached& RecomputeShape(std::uint32_t version) const;
  glm::vec2 LocalExtent() const;

  Shape shape_;
  mutable Cached cached_;
};

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Shape::Circle) {}
  explicit CircleCollider2D(float r) : Collider2D(Shape::Circle), radius(r) {}
  float radius = 0.5f;
  float WorldRadius() const;
};

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Shape::Box) {}
  explicit BoxCollider2D(glm::vec2 s) : Collider2D(Shape::Box), size(s) {}
  glm::vec2 size{1.0f};
};

// Read inline: every overlap query reads the shape of every collider it passes.
inline glm::vec2 Collider2D::LocalExtent() const {
  if (shape_ == Shape::Circle) {
    const float r = static_cast<const CircleCollider2D*>(this)->radius;
    return {r, r};
  }
  return 0.5f * static_cast<const BoxCollider2D*>(this)->size;
}

// The cache is valid while the transform's version and the shape's fields are unchanged, bit for
// bit: one integer compare each, where glm's float compare costs several (a -0 for a 0 only
// recomputes the same shape).
inline const Collider2D::Cached& Collider2D::Shape2D() const {
  const std::uint32_t version = transform().WorldVersion();
  const auto bits = [](glm::vec2 v) { return std::bit_cast<std::uint64_t>(v); };
  if (version == cached_.version && bits(offset) == bits(cached_.offset) &&
      bits(LocalExtent()) == bits(cached_.extent)) {
    return cached_;
  }
  return RecomputeShape(version);
}

}  // namespace engine
