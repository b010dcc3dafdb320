/*
 * Answers what layout asks of a widget: its preferred size, its share of spare room and whether it
 * counts at all. An enabled layout group decides the size in place of the graphics, and an enabled
 * LayoutElement overrides either. A disabled element is treated as absent throughout.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentsOf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::vec2 PreferredSize(const RectTransform& rt, TextMetrics& metrics, float width) {
  const GameObject& object = rt.gameObject();
  const LayoutElement* element = object.GetComponent<LayoutElement>();
  if (element != nullptr && !element->Enabled()) element = nullptr;
  // Set before measuring, so the height of wrapping content is worked out for the width it will
  // report.
  if (element != nullptr && element->preferredWidth >= 0.0f) width = element->preferredWidth;

  glm::vec2 size{0.0f};
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
    size = group->Preferred(rt, metrics, width);
  } else {
    ForEachComponent<Graphic>(object, [&](Graphic& graphic) {
      // Largest per axis: 100x20 and 40x50 together ask for 100x50.
      if (graphic.Enabled()) size = glm::max(size, graphic.PreferredSize(metrics, width));
    });
  }
  if (element != nullptr) {
    if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
  }
  return size;
}

float FlexibleWeight(const RectTransform& rt, int axis, float fallback) {
  const LayoutElement* element = rt.GetComponent<LayoutElement>();
  if (element == nullptr || !element->Enabled()) return fallback;
  const float weight = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
  // A negative weight means unset, while 0 is a real answer and is returned.
  return weight >= 0.0f ? weight : fallback;
}

bool TakesPartInLayout(const RectTransform& rt) {
  if (!rt.gameObject().ActiveSelf()) return false;
  const LayoutElement* element = rt.GetComponent<LayoutElement>();
  return element == nullptr || !element->Enabled() || !element->ignoreLayout;
}

}  // namespace engine::ui
