#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/render/PictureKey.h"

namespace {

using engine::sdl::SdlPainter;

// A software renderer drawing into a picture in memory.
class Canvas {
 public:
  Canvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        painter_(*renderer_, engine::sdl::FontFiles::Default()) {}

  SdlPainter& painter() { return painter_; }
  // Paints one frame over a coloured ground and returns its pixels.
  std::vector<std::uint32_t> Frame(const std::function<void(SdlPainter&)>& paint) {
    painter_.Begin(glm::vec4(0.2f, 0.5f, 0.3f, 1.0f));
    paint(painter_);
    painter_.Flush();
    const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
    return {pixels, pixels + 64 * 64};
  }

 private:
  engine::sdl::SurfacePtr surface_;
  engine::sdl::RendererPtr renderer_;
  SdlPainter painter_;
};

// An opaque disc under a translucent one, round a centre between pixels.
void PaintDiscs(engine::Painter& painter, glm::vec2 shift) {
  painter.FillCircle(glm::vec2(30.3f, 31.6f) - shift, 14.0f, glm::vec4(0.9f, 0.2f, 0.1f, 1.0f));
  painter.FillCircle(glm::vec2(34.3f, 28.6f) - shift, 10.0f, glm::vec4(1.0f, 1.0f, 0.6f, 0.45f));
}

int LargestChannelDifference(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int d = std::abs(static_cast<int>((a[i] >> shift) & 0xFFu) -
                             static_cast<int>((b[i] >> shift) & 0xFFu));
      largest = std::max(largest, d);
    }
  }
  return largest;
}

// A kept picture blends onto the screen as the shapes painted directly do, translucent edges and
// shapes included (its colours are not left darkened by the picture's clear start); it is made
// the second frame in a row it is asked for.
TEST(Pictures, AKeptPictureDrawsWhatPaintingDirectlyDraws) {
  Canvas canvas;
  const auto direct = canvas.Frame([](SdlPainter& p) { PaintDiscs(p, glm::vec2(0.0f)); });
  const engine::Rect frame = engine::PictureRect({32.0f, 32.0f}, glm::vec2(20.0f));
  const std::uint64_t key = engine::PictureKey().Add("discs").Value();
  const auto viaPicture = [&](SdlPainter& p) {
    if (!p.DrawPicture(key, frame,
                       [&](engine::Painter& q) { PaintDiscs(q, glm::vec2(frame.x, frame.y)); })) {
      PaintDiscs(p, glm::vec2(0.0f));
    }
  };
  EXPECT_EQ(LargestChannelDifference(canvas.Frame(viaPicture), direct), 0);
  EXPECT_EQ(canvas.painter().KeptPictures(), 0u);  // asked for once: painted directly
  const auto kept = canvas.Frame(viaPicture);
  EXPECT_EQ(canvas.painter().KeptPictures(), 1u);
  EXPECT_LE(LargestChannelDifference(kept, direct), 3);
  EXPECT_LE(LargestChannelDifference(canvas.Frame(viaPicture), direct), 3);
}

// A drawing that changes every frame is never kept, and the pictures kept stay within the
// painter's bound, the least recently drawn going first.
TEST(Pictures, ChangingDrawingsAreNotKeptAndTheKeptOnesStayBounded) {
  Canvas canvas;
  const engine::Rect frame{0.0f, 0.0f, 8.0f, 8.0f};
  const auto square = [](engine::Painter& p) {
    p.FillRect({0.0f, 0.0f, 8.0f, 8.0f}, glm::vec4(1.0f));
  };
  for (int i = 0; i < 50; ++i) {
    canvas.Frame(
        [&](SdlPainter& p) { p.DrawPicture(engine::PictureKey().Add(i).Value(), frame, square); });
  }
  EXPECT_EQ(canvas.painter().KeptPictures(), 0u);

  const auto many = [&](SdlPainter& p) {
    for (int i = 0; i < static_cast<int>(SdlPainter::kPictureCapacity) + 20; ++i) {
      p.DrawPicture(engine::PictureKey().Add("many").Add(i).Value(), frame, square);
    }
  };
  canvas.Frame(many);
  canvas.Frame(many);
  EXPECT_LE(canvas.painter().KeptPictures(), SdlPainter::kPictureCapacity);
  EXPECT_GT(canvas.painter().KeptPictures(), 0u);
}

}  // namespace
