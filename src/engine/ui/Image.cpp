/*
 * Paints a sprite, or otherwise a plain or rounded shape, fitted to its rectangle and cut down to
 * the fill amount. Layout comes first: it picks the sprite for the reading direction, and the
 * paint path then fits the area and chooses between the full content, a clipped part and a pie. A
 * drawing can be kept in a painter layer, which is rebuilt when its inputs change and released
 * with the image.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureCache.h"

namespace engine::ui {

float Image::SpinDegrees() const {
  // Screen y points down, so a turn that is anticlockwise in the scene is clockwise on screen.
  return -glm::degrees(glm::eulerAngles(transform().Rotation()).z);
}

// Runs on every layout, so it must give the same result when repeated: the original sprite is
// saved once on turning mirrored and moved back on turning unmirrored.
void Image::OnRectResolved(TextMetrics& /*metrics*/) {
  if (!rightToLeftSprite) return;
  const RectTransform* rt = rectTransform();
  const bool mirrored = rt != nullptr && rt->mirrored();
  if (!mirrored) {
    if (leftToRightSprite_) sprite = std::move(leftToRightSprite_);
    leftToRightSprite_ = nullptr;
    return;
  }
  // Saving it again on the next layout would store the right-to-left sprite as the original.
  if (!leftToRightSprite_) leftToRightSprite_ = sprite;
  sprite = rightToLeftSprite;
}

void Image::SetFillAmount(float amount) {
  // std::clamp would pass a NaN through, since its comparisons are false.
  fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 Image::PreferredSize(TextMetrics& metrics, float width) {
  (void)metrics;
  (void)width;
  return sprite ? sprite->nativeSize : glm::vec2(0.0f);
}

Rect Image::FittedRect(const Rect& screen) const {
  if (!preserveAspect || !sprite || sprite->nativeSize.x <= 0.0f || sprite->nativeSize.y <= 0.0f) {
    return screen;
  }
  // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 area scales by 0.5 to
  // 100 by 50 and moves down 25 to the centre.
  const float scale = std::min(screen.w / sprite->nativeSize.x, screen.h / sprite->nativeSize.y);
  const float w = sprite->nativeSize.x * scale;
  const float h = sprite->nativeSize.y * scale;
  return {screen.x + (screen.w - w) * 0.5f, screen.y + (screen.h - h) * 0.5f, w, h};
}

void Image::PaintContent(PaintContext& context, const Rect& screen, glm::vec4 paintColor) const {
  if (sprite && sprite->drawing) {
    sprite->drawing(context.painter, screen, paintColor);
  } else if (sprite && sprite->pixels) {
    const TextureId id = context.textures.Get(context.painter, sprite->pixels);
    if (id != 0) context.painter.DrawTexture(id, screen, paintColor, SpinDegrees());
  } else if (cornerRadius > 0.0f) {
    const float shortSide = std::min(screen.w, screen.h);
    // cornerRadius is in canvas units, the rectangle in pixels.
    const float radius = cornerRadius * context.scale;
    // A square whose corners meet is a circle: 40 by 40 with a radius of 20.
    if (radius * 2.0f >= shortSide && std::abs(screen.w - screen.h) < 0.5f) {
      context.painter.FillCircle({screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f},
                                 shortSide * 0.5f, paintColor);
    } else {
      // Corners that meet (a pill) leave no straight edge between them, and the painter's
      // anti-aliased rim shows spikes there; slightly smaller corners keep a short edge.
      context.painter.FillRoundedRect(screen, std::min(radius, shortSide * 0.45f), paintColor);
    }
  } else {
    context.painter.FillRect(screen, paintColor);
  }
}

void Image::PaintRadial(Painter& painter, const Rect& screen, glm::vec4 paintColor) const {
  // A pie clockwise from twelve o'clock, as a fan of triangles.
  const glm::vec2 centre{screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f};
  // 64 segments to a full turn, at least two: a quarter gives 16, and the fan then holds 18
  // points.
  const int segments = std::max(2, static_cast<int>(std::ceil(fillAmount * 64.0f)));
  std::vector<glm::vec2> fan;
  fan.reserve(static_cast<std::size_t>(segments) + 2u);
  fan.push_back(centre);
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * fillAmount * static_cast<float>(i) /
                        static_cast<float>(segments);
    fan.push_back({centre.x + std::sin(angle) * screen.w * 0.5f,
                   centre.y - std::cos(angle) * screen.h * 0.5f});
  }
  painter.FillPolygon(fan, paintColor);
}

void Image::OnDestroy() {
  ReleaseLayer();
}

void Image::ReleaseLayer() {
  // The layer goes back to the painter that owns it; zeroing the fields makes a second call do
  // nothing.
  if (layerPainter_ != nullptr && layer_ != 0) layerPainter_->ReleaseTexture(layer_);
  layerPainter_ = nullptr;
  layer_ = 0;
}

void Image::PaintCachedDrawing(PaintContext& context, const Rect& area, glm::vec4 paintColor) {
  Painter& painter = context.painter;
  const glm::ivec2 size(static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h)));
  // Kept instead of the painter itself, which may be a PaintRecorder that lives for one
  // Canvas::Draw.
  Painter& owner = painter.TextureOwner();
  const bool current = layer_ != 0 && layerPainter_ == &owner && layerSize_ == size &&
                       layerColor_ == paintColor && layerSprite_ == sprite.get();
  if (!current) {
    ReleaseLayer();
    if (size.x <= 0 || size.y <= 0) return;
    const TextureId layer = painter.CreateLayer(size.x, size.y);
    if (layer == 0 || !painter.BeginLayer(layer)) {
      // A painter without layers paints the drawing every frame.
      if (layer != 0) painter.ReleaseTexture(layer);
      // layer_ stays 0, so the next paint tries for a layer again.
      PaintContent(context, area, paintColor);
      return;
    }
    sprite->drawing(painter, {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)},
                    paintColor);
    painter.EndLayer();
    layerPainter_ = &owner;
    layer_ = layer;
    layerSize_ = size;
    layerColor_ = paintColor;
    layerSprite_ = sprite.get();
  }
  painter.DrawTexture(layer_,
                      {area.x, area.y, static_cast<float>(size.x), static_cast<float>(size.y)});
}

void Image::PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                       bool shadowPass) {
  (void)shadowPass;
  const Rect area = FittedRect(screen);
  if (type == Type::Simple || fillAmount >= 1.0f) {
    // The cache holds one colour, so a shadow sharing it would force a rebuild at each pass.
    if (cacheDrawing && !shadowPass && sprite && sprite->drawing) {
      PaintCachedDrawing(context, area, paintColor);
    } else {
      PaintContent(context, area, paintColor);
    }
    return;
  }
  if (!(fillAmount > 0.0f)) return;  // also when not a number
  if (fillMethod == FillMethod::Radial360) {
    // Pictures cannot be cut along an arc by the painter; a radial fill is drawn as a pie of
    // the colour.
    PaintRadial(context.painter, area, paintColor);
    return;
  }
  Rect shown = area;
  if (fillMethod == FillMethod::Horizontal) {
    shown.w = area.w * fillAmount;
    if (fillFromEnd) shown.x = area.x + area.w - shown.w;
  } else {
    shown.h = area.h * fillAmount;
    if (fillFromEnd) shown.y = area.y + area.h - shown.h;
  }
  // Clipped, not squeezed: at 0.25 a 200-pixel-wide area shows its first 50 pixels, or its last 50
  // with fillFromEnd, with the picture at full size.
  context.painter.PushClip(shown);
  PaintContent(context, area, paintColor);
  context.painter.PopClip();
}

}  // namespace engine::ui
