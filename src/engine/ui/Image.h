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
  // Drawn instead of the sprite while the image is mirrored (right to left): an arrow that
  // points the other way.
  SpriteRef rightToLeftSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0..1, used when type is Filled
  // Horizontal and vertical fills grow from the left or top; with this set, from the other side.
  bool fillFromEnd = false;
  float cornerRadius = 0.0f;  // canvas units; only for plain colour
  bool preserveAspect = false;
  // A drawing that stays the same from frame to frame is painted once into an offscreen layer
  // and copied; it is painted again when its size, colour or picture changes.
  bool cacheDrawing = false;

  void SetFillAmount(float amount);
  glm::vec2 PreferredSize(TextMetrics& metrics, float width) override;
  void OnRectResolved(TextMetrics& metrics) override;
  void OnDestroy() override;

 protected:
  void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                  bool shadowPass) override;

 private:
  Rect FittedRect(const Rect& screen) const;
  SpriteRef leftToRightSprite_;  // the sprite to go back to, once mirrored
  float SpinDegrees() const;
  void PaintRadial(Painter& painter, const Rect& screen, glm::vec4 paintColor) const;
  void PaintContent(PaintContext& context, const Rect& screen, glm::vec4 paintColor) const;
  void PaintCachedDrawing(PaintContext& context, const Rect& area, glm::vec4 paintColor);
  void ReleaseLayer();

  // The layer of a cached drawing and what it was painted for.
  Painter* layerPainter_ = nullptr;  // not owning: the back end's painter outlives its widgets
  TextureId layer_ = 0;
  glm::ivec2 layerSize_{0};
  glm::vec4 layerColor_{0.0f};
  const Sprite* layerSprite_ = nullptr;
};

}  // namespace engine::ui
