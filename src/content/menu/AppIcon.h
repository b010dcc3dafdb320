#pragma once

#include "engine/render/Painter.h"

namespace content::menu {

// The game's icon for desktops and launchers: a little board on a rounded tile, four yards in
// the seat colours around the home star. Painted into the largest centred square of `area`;
// small sizes leave out the details that would only blur.
void PaintAppIcon(engine::Painter& painter, const engine::Rect& area);

}  // namespace content::menu
