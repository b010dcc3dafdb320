/*
 * Turns anchors, pivot, offset and size into a rectangle in canvas units, which Resolve stores and
 * ScreenRect scales to pixels; a parent's rectangle has to be known before its children resolve.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect RectTransform::ScreenRect() const {
  return {rect_.x * scale_, rect_.y * scale_, rect_.w * scale_, rect_.h * scale_};
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  anchoredPosition = glm::vec2(0.0f);
  sizeDelta = glm::vec2(0.0f);
}

void RectTransform::Place(glm::vec2 anchorAndPivot, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size, float parentSize) {
  // Resolve adds sizeDelta to the span between the anchors, so that span is taken off: size 200
  // with anchors 0 and 1 in a parent of 300 gives -100.
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::Resolve(const Rect& parent, float scale, bool mirror) {
  const glm::vec2 origin{parent.x, parent.y};
  const glm::vec2 extent{parent.w, parent.h};
  const glm::vec2 lo = origin + anchorMin * extent;
  const glm::vec2 hi = origin + anchorMax * extent;
  // The object's local scale grows or shrinks the rectangle about its pivot (pulsing icons).
  const glm::vec2 size = (hi - lo + sizeDelta) * glm::vec2(transform().LocalScale());
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
  const glm::vec2 topLeft = pivotAt - pivot * size;
  rect_ = {topLeft.x, topLeft.y, size.x, size.y};
  // Reflects the rectangle within its parent: x 10 and width 100 in a parent 400 wide at 0 becomes
  // x 290.
  if (mirror) rect_.x = parent.x + parent.w - (rect_.x - parent.x) - rect_.w;
  mirrored_ = mirror;
  scale_ = scale;
}

}  // namespace engine::ui
