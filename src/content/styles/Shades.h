#pragma once

#include <glm/vec4.hpp>

namespace styles {

// Tints and shades of a colour, for rims, shadows and highlights.
inline glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
  return a + (b - a) * t;
}
inline glm::vec4 Lighter(glm::vec4 c, float t) {
  return Mix(c, glm::vec4(1.0f, 1.0f, 1.0f, c.a), t);
}
inline glm::vec4 Darker(glm::vec4 c, float t) {
  return Mix(c, glm::vec4(0.0f, 0.0f, 0.0f, c.a), t);
}
inline glm::vec4 WithAlpha(glm::vec4 c, float a) {
  return {c.r, c.g, c.b, a};
}
inline float Luminance(glm::vec4 c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

inline constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.28f};

}  // namespace styles
