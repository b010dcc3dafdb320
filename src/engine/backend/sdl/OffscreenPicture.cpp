/*
 * Runs one paint callback twice, each time on a fresh in-memory surface with its own renderer and
 * painter, and merges the two results into one image with straight alpha. The callback has to draw
 * the same thing both times, because a difference between the passes is read as transparency.
 */
#include "engine/backend/sdl/OffscreenPicture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlPainter.h"

namespace engine::sdl {

namespace {

// SDL_ttf counts its users, so a picture may be painted while a window is open.
struct TtfUse {
  TtfUse() {
    if (TTF_Init() != 0)
      throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  }
  ~TtfUse() { TTF_Quit(); }
  TtfUse(const TtfUse&) = delete;
  TtfUse& operator=(const TtfUse&) = delete;
};

Image PaintOver(glm::ivec2 size, glm::vec4 background, const std::function<void(Painter&)>& paint,
                const FontFiles& fonts) {
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  // Declared after the surface it draws into, so it is destroyed first.
  const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  Image image(size.x, size.y);
  {
    SdlPainter painter(*renderer, fonts);
    painter.Begin(background);
    paint(painter);
    painter.Flush();
  }
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(),
                           size.x * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
  }
  return image;
}

}  // namespace

Image PaintTransparentPicture(glm::ivec2 size, const std::function<void(Painter&)>& paint,
                              FontFiles fonts) {
  // Outlives both painters, whose fonts must be closed before the last TTF_Quit.
  const TtfUse ttf;
  const Image overBlack = PaintOver(size, {0.0f, 0.0f, 0.0f, 1.0f}, paint, fonts);
  const Image overWhite = PaintOver(size, {1.0f, 1.0f, 1.0f, 1.0f}, paint, fonts);
  // Over black a pixel is colour * coverage; over white it is that plus 255 * (1 - coverage).
  Image picture(size.x, size.y);
  for (std::size_t i = 0; i < picture.bytes.size(); i += 4) {
    int difference = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      difference += int{overWhite.bytes[i + c]} - int{overBlack.bytes[i + c]};
    }
    // The mean difference of the three channels, rounded, is the uncovered part: differences of
    // 127 each sum to 381, (381 + 1) / 3 is 127, and alpha becomes 128.
    const int alpha = std::clamp(255 - (difference + 1) / 3, 0, 255);
    picture.bytes[i + 3] = static_cast<std::uint8_t>(alpha);
    // Nothing was drawn here, and the division below needs a nonzero alpha.
    if (alpha == 0) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      // Undoes the multiplication by coverage, rounded: 64 over black at alpha 128 gives (64 * 255
      // + 64) / 128 = 128.
      const int colour = (int{overBlack.bytes[i + c]} * 255 + alpha / 2) / alpha;
      picture.bytes[i + c] = static_cast<std::uint8_t>(std::min(colour, 255));
    }
  }
  return picture;
}

}  // namespace engine::sdl
