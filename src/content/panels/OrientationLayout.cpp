/*
 * Moves a widget between its portrait and landscape placements as the screen changes shape.
 * Enabling applies the current one, and Update applies again only when the orientation differs
 * from the last one applied.
 */
#include "content/panels/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace content::panels {

bool IsLandscape() {
  const glm::ivec2 screen = engine::Input::ScreenSize();
  // A square screen counts as portrait.
  return screen.x > screen.y;
}

void OrientationLayout::OnEnable() {
  Apply(IsLandscape());
}

void OrientationLayout::Update(float /*deltaTime*/) {
  const bool wide = IsLandscape();
  if (applied_ != (wide ? 1 : 0)) Apply(wide);
}

void OrientationLayout::Apply(bool wide) {
  auto* rt = GetComponent<engine::ui::RectTransform>();
  if (rt == nullptr) return;
  // Saved once, before the first placement overwrites the transform; saving again later could
  // record the landscape placement as the built one.
  if (keepBuiltPortrait && !built_) {
    built_ = Built{rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
  }
  if (!wide && built_) {
    rt->anchorMin = built_->anchorMin;
    rt->anchorMax = built_->anchorMax;
    rt->pivot = built_->pivot;
    rt->anchoredPosition = built_->position;
    rt->sizeDelta = built_->size;
  } else {
    const Placement& p = wide ? landscape : portrait;
    rt->Place(p.anchor, p.position, p.size);
  }
  applied_ = wide ? 1 : 0;
}

void PlaceInLandscape(engine::GameObject& widget, const Placement& landscape) {
  auto& layout = widget.AddComponent<OrientationLayout>();
  layout.keepBuiltPortrait = true;
  layout.landscape = landscape;
}

}  // namespace content::panels
