#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace engine::sdl {

// Paints a picture with the software renderer into memory (no window, no display) and keeps its
// transparency: the drawing is painted over black and over white, and each pixel's coverage is
// how far the two differ. Throws std::runtime_error when SDL cannot make the picture.
Image PaintTransparentPicture(glm::ivec2 size, const std::function<void(Painter&)>& paint,
                              FontFiles fonts = FontFiles::Default());

}  // namespace engine::sdl
