/*
 * Moves a widget between its portrait and landscape placements by comparing the screen's width and
 * height each frame, placing it again only when the orientation flips.
 */
#include "content/menu/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace content::menu {

bool IsLandscape() {
  const glm::ivec2 screen = engine::Input::ScreenSize();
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
  // Leaves applied_ unchanged, so Update tries again next frame.
  if (rt == nullptr) return;
  const Placement& p = wide ? landscape : portrait;
  rt->Place(p.anchor, p.position, p.size);
  applied_ = wide ? 1 : 0;
}

}  // namespace content::menu
