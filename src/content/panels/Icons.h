#pragma once

#include "engine/ui/Sprite.h"

namespace content::panels {

// Icons drawn with shapes, so they stay sharp at any size and need no picture file.
engine::ui::SpriteRef PauseIcon();    // two upright bars
engine::ui::SpriteRef PlayIcon();     // a triangle pointing right
engine::ui::SpriteRef RestartIcon();  // a circular arrow
engine::ui::SpriteRef HomeIcon();     // a house

}  // namespace content::panels
