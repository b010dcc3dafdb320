#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

void PaintWorld(const std::vector<Drawable*>& drawables, Painter& painter, const Camera* camera,
                std::vector<Drawable*>& scratch) {
  scratch.assign(drawables.begin(), drawables.end());
  // Stable: equal orders keep the order in which they were enabled.
  std::stable_sort(scratch.begin(), scratch.end(), [](const Drawable* a, const Drawable* b) {
    if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
    if (a->drawOrder.sortingLayer != b->drawOrder.sortingLayer) {
      return a->drawOrder.sortingLayer < b->drawOrder.sortingLayer;
    }
    return a->drawOrder.order < b->drawOrder.order;
  });
  // Overlays draw in screen space and never read the camera; this one stands in when the scene
  // has none.
  static const Camera detached;
  const Camera& view = camera != nullptr ? *camera : detached;
  for (Drawable* d : scratch) {
    if (camera != nullptr || d->IsOverlay()) d->Draw(painter, view);
  }
}

}  // namespace engine
