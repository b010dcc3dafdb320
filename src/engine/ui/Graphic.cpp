/*
 * Paints a graphic through one or two calls of PaintShape: an enabled Shadow first, so that it
 * lies beneath, then the shape itself at its laid-out rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

void Graphic::Paint(PaintContext& context) {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect screen = rt->ScreenRect();
  glm::vec4 painted = PaintedColor();
  painted.a *= context.alpha;
  // Faded out (fades may run below 0): nothing to draw, not even the shadow.
  if (!(painted.a > 0.0f)) return;
  if (const Shadow* shadow = GetComponent<Shadow>(); shadow != nullptr && shadow->Enabled()) {
    const Rect moved{screen.x + shadow->offset.x * context.scale,
                     screen.y + shadow->offset.y * context.scale, screen.w, screen.h};
    glm::vec4 shade = shadow->color;
    // The shadow fades with its graphic: a shadow alpha of 0.35 under a graphic at 0.5 gives
    // 0.175.
    shade.a *= painted.a;
    PaintShape(context, moved, shade, true);
  }
  PaintShape(context, screen, painted, false);
}

}  // namespace engine::ui
