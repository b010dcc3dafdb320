#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/core/Guid.h"

namespace qv {

// Three 32-bit coordinates with an identity. Two equalities on purpose: == compares the
// coordinates, Equals compares the identity (RecommendationId) only.
struct float3 {
  engine::Guid RecommendationId;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  float3() = default;
  float3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  operator glm::vec3() const { return {x, y, z}; }  // NOLINT: reads like the engine's vector

  // "(x, y, z)", each coordinate in the shortest text that reads back as the same float.
  std::string ToString() const;
  // False for an absent value; otherwise whether both carry the same RecommendationId,
  // whatever their coordinates.
  bool Equals(const std::optional<float3>& other) const {
    return other.has_value() && other->RecommendationId == RecommendationId;
  }
  std::int32_t GetHashCode() const { return RecommendationId.HashCode(); }

  // Component by component; the result carries the empty RecommendationId.
  friend float3 operator+(const float3& a, const float3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend float3 operator-(const float3& a, const float3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend float3 operator*(const float3& a, const float3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  friend float3 operator/(const float3& a, const float3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
  }
  friend float3 operator+(const float3& a, glm::vec3 v) {
    return {a.x + v.x, a.y + v.y, a.z + v.z};
  }

  // All three coordinates equal.
  friend bool operator==(const float3& a, const float3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  // All three coordinates differ: not the negation of ==.
  friend bool operator!=(const float3& a, const float3& b) {
    return a.x != b.x && a.y != b.y && a.z != b.z;
  }
  // Each comparison holds for all three coordinates.
  friend bool operator>=(const float3& a, const float3& b) {
    return a.x >= b.x && a.y >= b.y && a.z >= b.z;
  }
  friend bool operator<=(const float3& a, const float3& b) {
    return a.x <= b.x && a.y <= b.y && a.z <= b.z;
  }
  friend bool operator>(const float3& a, const float3& b) {
    return a.x > b.x && a.y > b.y && a.z > b.z;
  }
  friend bool operator<(const float3& a, const float3& b) {
    return a.x < b.x && a.y < b.y && a.z < b.z;
  }
};

}  // namespace qv
