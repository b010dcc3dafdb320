/*
 * Turns a screen size into one scale factor, falling back to 1 when the screen or the reference
 * has no area.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-3f);
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0 ||
      screen.y <= 0) {
    return 1.0f;
  }
  const float byWidth = static_cast<float>(screen.x) / referenceResolution.x;
  const float byHeight = static_cast<float>(screen.y) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(byWidth);
  // Halfway between doubling and no change is the geometric mean: byWidth 2, byHeight 1 and match
  // 0.5 give 2^0.5, about 1.41, not 1.5.
  return std::exp2(logWidth + (std::log2(byHeight) - logWidth) * match);
}

}  // namespace engine::ui
