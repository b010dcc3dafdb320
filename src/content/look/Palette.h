#pragma once

#include <glm/vec4.hpp>

#include "content/styles/Shades.h"

namespace look {

// Tints and shades of the palette colours, for rims, shadows and highlights.
using styles::Darker;
using styles::kShadowColor;
using styles::Lighter;
using styles::Luminance;
using styles::Mix;
using styles::WithAlpha;

// Fixed colours of the board's frame and track, chosen to sit well with any seat colour.
inline constexpr glm::vec4 kTableColor{0.16f, 0.19f, 0.30f, 1.0f};
inline constexpr glm::vec4 kFrameColor{0.98f, 0.97f, 0.94f, 1.0f};
inline constexpr glm::vec4 kTrackColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGridLineColor{0.80f, 0.80f, 0.84f, 1.0f};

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
