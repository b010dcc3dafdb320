#pragma once

#include <algorithm>
#include <glm/vec4.hpp>

namespace look {

// Tints and shades of the palette colours, for rims, shadows and highlights.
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

// Fixed colours of the board's frame and track, chosen to sit well with any seat colour.
inline constexpr glm::vec4 kTableColor{0.16f, 0.19f, 0.30f, 1.0f};
inline constexpr glm::vec4 kFrameColor{0.98f, 0.97f, 0.94f, 1.0f};
inline constexpr glm::vec4 kTrackColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGridLineColor{0.80f, 0.80f, 0.84f, 1.0f};
inline constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.28f};

// Draw layers of the scene, back to front.
namespace layer {
inline constexpr int kBoard = 0;
inline constexpr int kMarkers = 1;
inline constexpr int kTokens = 2;
inline constexpr int kEffects = 3;
inline constexpr int kDie = 4;
inline constexpr int kLabels = 5;
}  // namespace layer

}  // namespace look
