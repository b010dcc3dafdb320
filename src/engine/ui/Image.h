#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A rectangle of colour, or a picture tinted by the colour. Rounded corners give buttons and
// panels their shape; the fill amount shows part of it (progress bars, timers). A picture in
// pixels turns with its object's rotation about z (spinning icons), around its centre.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0..1, used when type is Filled
  // Horizontal and vertical fills grow from the left or top; with this set, from the other side.
  bool fillFromEnd = false;
  float cornerRadius = 0.0f;  // canvas units; only for plain colour
  bool preserveAspect = false;

  void SetFillAmount(float amount);
  glm::vec2 PreferredSize(TextMetrics& metrics, float width) override;

 protected:
  void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                  bool shadowPass) override;

 private:
  Rect FittedRect(const Rect& screen) const;
  float SpinDegrees() const;
  void PaintRadial(Painter& painter, const Rect& screen, glm::vec4 paintColor) const;
  void PaintContent(PaintContext& context, const Rect& screen, glm::vec4 paintColor) const;
};

}  // namespace engine::ui
