#include "qv/math/VectorBasics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace qv {

glm::vec3 Normalise(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float AngleDegrees(glm::vec3 from, glm::vec3 to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const glm::vec3 f = Normalise(forward);
  if (f == glm::vec3(0.0f)) return {1.0f, 0.0f, 0.0f, 0.0f};
  const glm::vec3 right = Normalise(glm::cross(up, f));
  if (right == glm::vec3(0.0f)) return glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), f);
  const glm::vec3 trueUp = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, trueUp, f));
}

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::vec3 EulerAnglesDegrees(glm::quat q) {
  // q = qy * qx * qz; read the angles from the rotation matrix of that order.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.9999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: only y + z (or y - z) is defined; put it all on y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace qv
