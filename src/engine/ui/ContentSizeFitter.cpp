#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Apply(RectTransform& rt, const Rect& parent, TextMetrics& metrics) const {
  if (horizontalFit == FitMode::PreferredSize) {
    rt.SetSizeWithCurrentAnchors(0, PreferredSize(rt, metrics, -1.0f).x, parent.w);
  }
  if (verticalFit == FitMode::PreferredSize) {
    // The height of wrapping text depends on the width the widget ends up with.
    const float width = (rt.anchorMax.x - rt.anchorMin.x) * parent.w + rt.sizeDelta.x;
    rt.SetSizeWithCurrentAnchors(1, PreferredSize(rt, metrics, width).y, parent.h);
  }
}

}  // namespace engine::ui
