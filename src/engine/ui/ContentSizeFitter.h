#pragma once

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace engine::ui {

class RectTransform;
class TextMetrics;

// Sizes its widget to the preferred size of its content (a text, or a layout group's children)
// along the chosen axes; the canvas applies it before the widget's rectangle is resolved.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Apply(RectTransform& rt, const Rect& parent, TextMetrics& metrics) const;
};

}  // namespace engine::ui
