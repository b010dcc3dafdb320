#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace engine::ui {

// Placement of a widget inside its parent's rectangle, in canvas units with the origin at the
// top-left and y pointing down (like the screen). The anchors are fractions of the parent's
// rectangle; with both anchors equal the widget has a fixed size (sizeDelta), with them apart
// it stretches and sizeDelta is added to the anchored span. The pivot is the widget's own
// reference point (0,0 top-left, 0.5,0.5 centre) and anchoredPosition moves it from the anchor.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  // In a right-to-left language the canvas mirrors every widget within its parent (rows run
  // from the right); a widget with this set, and everything under it, keeps its places (a
  // picture of the board).
  bool keepDirection = false;

  // The rectangle of the last layout, in canvas units and in screen pixels.
  const Rect& rect() const { return rect_; }
  Rect ScreenRect() const;

  // Fills the parent (anchors at the corners, no offsets).
  void Stretch();
  // A fixed-size widget anchored and pivoted at the same point of its parent.
  void Place(glm::vec2 anchorAndPivot, glm::vec2 position, glm::vec2 size);
  // Sets the size along an axis (0 = x, 1 = y) for the current anchors and parent size.
  void SetSizeWithCurrentAnchors(int axis, float size, float parentSize);

  // Computes rect() from the parent's rectangle, mirrored within it when asked; the canvas
  // calls it top-down.
  void Resolve(const Rect& parent, float scale, bool mirror = false);
  // Whether the last layout mirrored this widget (right to left).
  bool mirrored() const { return mirrored_; }

 private:
  Rect rect_;
  float scale_ = 1.0f;
  bool mirrored_ = false;
};

}  // namespace engine::ui
