#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Sprite.h"

namespace content::panels {

// Icons drawn with shapes, so they stay sharp at any size and need no picture file.
engine::ui::SpriteRef PauseIcon();    // two upright bars
engine::ui::SpriteRef PlayIcon();     // a triangle pointing right
engine::ui::SpriteRef RestartIcon();  // a circular arrow
engine::ui::SpriteRef HomeIcon();     // a house
engine::ui::SpriteRef CoinIcon();     // a gold coin
engine::ui::SpriteRef BackIcon();     // an arrow pointing left
engine::ui::SpriteRef ForwardIcon();  // an arrow pointing right: "back" right to left
// The player avatars: round faces, each with its own colours and features ("AvatarIconIndex"
// picks one).
const std::vector<engine::ui::SpriteRef>& Avatars();
// A ring of `segments` line pieces round `c`.
void PaintRing(engine::Painter& p, glm::vec2 c, float radius, float width, glm::vec4 color,
               int segments = 40);

// The menu's backdrop: a deep blue wash from top to bottom with soft discs in the seat colours.
engine::ui::SpriteRef Backdrop();

}  // namespace content::panels
