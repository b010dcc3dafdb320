#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Painter.h"
#include "engine/ui/PaintContext.h"

namespace engine::ui {

class RectTransform;

// Something a canvas paints inside a RectTransform: an image or a text. Its colour is
// multiplied by the tint a button or toggle sets for its state. A raycast target catches
// presses (and so shields whatever lies under it).
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  // Multiplier set by the selectable that uses this graphic as its target.
  glm::vec4 tint{1.0f};
  glm::vec4 PaintedColor() const { return color * tint; }

  RectTransform* rectTransform() const;
  // Paints the graphic (and its drop shadow, when the object has one) at its laid-out place.
  void Paint(PaintContext& context);

  // Called by the canvas once the graphic's rectangle is known (a text lays itself out).
  virtual void OnRectResolved(TextMetrics& metrics) { (void)metrics; }

  // The size the graphic would like in canvas units (layout groups and size fitters); a
  // width below 0 means no width is imposed.
  virtual glm::vec2 PreferredSize(TextMetrics& metrics, float width) {
    (void)metrics;
    (void)width;
    return glm::vec2(0.0f);
  }

 protected:
  // Paints the shape at the rectangle (screen pixels) in the colour. In the shadow pass every
  // part takes the shadow's colour (a text ignores its own colour tags then).
  virtual void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                          bool shadowPass) = 0;
};

// A drop shadow under the graphic of the same object: the same shape, offset and darkened.
class Shadow : public Component {
 public:
  glm::vec2 offset{0.0f, 4.0f};  // canvas units, down and to the right when positive
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.35f};
};

}  // namespace engine::ui
