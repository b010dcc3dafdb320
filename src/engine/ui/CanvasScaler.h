#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// How many screen pixels a canvas unit covers. With ScaleWithScreenSize a layout made for the
// reference resolution keeps its proportions on any screen: the scale follows the width, the
// height, or a blend of both (match 0 = width, 1 = height), blended logarithmically. Expand
// takes the smaller of the two scales, so the whole reference area always fits on the screen;
// Shrink the larger, so the screen always lies within it.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;

  float ScaleFor(glm::ivec2 screen) const;
};

}  // namespace engine::ui
