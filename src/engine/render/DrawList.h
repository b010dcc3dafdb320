#pragma once

#include <vector>

namespace engine {

class Camera;
class Drawable;
class Painter;

// Paints the drawables in draw order: scene layers and orders first, overlays last. Without a
// camera only the overlays are painted (a menu made of canvases alone).
void PaintWorld(const std::vector<Drawable*>& drawables, Painter& painter, const Camera* camera,
                std::vector<Drawable*>& scratch);

}  // namespace engine
