/*
 * Checks a cache that turns strings into text textures, on SDL's software renderer, so no window
 * is opened. Canvas starts SDL_ttf and owns the surface and the renderer drawing into it. Each
 * test that draws declares its Canvas before its cache, so the cache is destroyed while both are
 * still alive. The last test only resolves font paths and needs no canvas.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/log/Log.h"

namespace {

using engine::sdl::FontCache;
using engine::sdl::FontFiles;
using engine::sdl::RendererPtr;
using engine::sdl::SurfacePtr;

// A software renderer on a picture in memory, enough to make text textures.
struct Canvas {
  Canvas() {
    TTF_Init();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  ~Canvas() {
    // The software renderer draws into the surface, so it goes first and its target after it.
    renderer.reset();
    surface.reset();
    TTF_Quit();
  }
  SurfacePtr surface;
  RendererPtr renderer;
};

TEST(FontCache, KeepsTheMostRecentlyUsedStringsWithinItsCapacity) {
  Canvas canvas;
  ASSERT_TRUE(canvas.renderer);
  FontCache cache(*canvas.renderer, FontFiles::Default(), 2);
  ASSERT_TRUE(cache.Usable()) << "DejaVu Sans is needed (fonts-dejavu-core)";
  glm::ivec2 size{0};
  int rise = 0;
  SDL_Texture* ann = cache.Text("Ann", 20, false, size, rise);
  ASSERT_NE(ann, nullptr);
  EXPECT_GT(size.x, 0);
  EXPECT_EQ(cache.Text("Ann", 20, false, size, rise), ann);  // a hit, not a new texture
  cache.Text("Bob", 20, false, size, rise);
  cache.Text("Ann", 20, false, size, rise);  // Ann is now the most recent
  cache.Text("Cy", 20, true, size, rise);    // drops Bob, the least recent
  // With room for two strings, Ann, Bob, Ann again and then Cy leave Ann and Cy. Ann's texture
  // must survive, so the next lookup returns the same pointer.
  EXPECT_EQ(cache.CachedStrings(), 2u);
  EXPECT_EQ(cache.Text("Ann", 20, false, size, rise), ann);
  EXPECT_EQ(cache.Text("", 20, false, size, rise), nullptr);
  // Bold and plain, and two sizes, are different strings.
  EXPECT_GT(cache.Measure("Ann", 20, true).x, 0.0f);
  EXPECT_GT(cache.Measure("Ann", 40, false).x, cache.Measure("Ann", 20, false).x);
}

TEST(FontCache, AMissingFontDrawsNothingAndSaysSoOnce) {
  Canvas canvas;
  // The capture starts before the cache is built, so an error logged by the constructor counts
  // too.
  engine::LogCapture log;
  FontCache cache(*canvas.renderer, FontFiles{"/nonexistent/a.ttf", "/nonexistent/b.ttf"});
  EXPECT_FALSE(cache.Usable());
  glm::ivec2 size{0};
  int rise = 0;
  EXPECT_EQ(cache.Text("Ann", 20, false, size, rise), nullptr);
  EXPECT_EQ(cache.Text("Bob", 24, true, size, rise), nullptr);
  EXPECT_EQ(cache.Measure("Ann", 20, false), glm::vec2(0.0f));
  int errors = 0;
  // Adds 1 for a line that starts with the message and 0 otherwise.
  for (const auto& line : log.Lines()) errors += line.text.find("Cannot open the font") == 0;
  EXPECT_EQ(errors, 1);
}

TEST(FontCache, AnotherRegularFaceFindsItsBoldSibling) {
  const auto dejavu = FontFiles::Default();
  const auto files = FontFiles::WithRegular(dejavu.regular);
  EXPECT_EQ(files.bold, dejavu.bold);  // DejaVuSans.ttf -> DejaVuSans-Bold.ttf
  const auto lone = FontFiles::WithRegular("/nonexistent/Lone.ttf");
  EXPECT_EQ(lone.bold, lone.regular);
  EXPECT_EQ(FontFiles::WithRegular("").regular, dejavu.regular);
}

}  // namespace
