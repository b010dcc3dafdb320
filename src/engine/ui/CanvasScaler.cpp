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
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(static_cast<float>(screen.x) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screen.y) / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine::ui
