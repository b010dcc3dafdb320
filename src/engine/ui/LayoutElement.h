#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;
class TextMetrics;

// Overrides what layout groups and size fitters read from a widget. Values below 0 are unset.
class LayoutElement : public Component {
 public:
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  bool ignoreLayout = false;  // layout groups leave the widget where it is
};

// The size a widget would like (canvas units): its LayoutElement, else its layout group's
// content, else the largest preferred size of its graphics. A width below 0 imposes none.
glm::vec2 PreferredSize(const RectTransform& rt, TextMetrics& metrics, float width);
// The flexible weight along an axis (0 = x): the LayoutElement's, else the fallback.
float FlexibleWeight(const RectTransform& rt, int axis, float fallback);
// True when a layout group should place the widget: active, with a rect, and not ignoring.
bool TakesPartInLayout(const RectTransform& rt);

}  // namespace engine::ui
