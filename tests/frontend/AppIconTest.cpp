/*
 * Paints into an offscreen picture and reads single pixels back, first with plain rectangles, then
 * with the app icon. The first case shows that colour and alpha survive the trip, which the icon
 * checks rely on. The icon's colour samples are placed by fractions of its side, so the same spots
 * are checked at every size.
 */
#include <gtest/gtest.h>

#include "content/menu/AppIcon.h"
#include "engine/backend/sdl/OffscreenPicture.h"
#include "engine/core/World.h"

namespace {

using engine::sdl::PaintTransparentPicture;

TEST(OffscreenPictureTest, KeepsWhatIsPaintedAndHowTransparentItIs) {
  const engine::Image picture = PaintTransparentPicture({40, 20}, [](engine::Painter& p) {
    p.FillRect({0, 0, 20, 20}, {1.0f, 0.0f, 0.0f, 0.5f});    // half-transparent red
    p.FillRect({20, 10, 20, 10}, {0.0f, 0.0f, 1.0f, 1.0f});  // opaque blue
  });
  ASSERT_EQ(picture.width, 40);
  ASSERT_EQ(picture.height, 20);
  // Half of 255 is 127.5, hence the tolerance on alpha. Red stays near 255 instead of dropping to
  // half, so the picture holds colours not multiplied by their alpha.
  const glm::u8vec4 red = picture.At(10, 10);
  EXPECT_NEAR(red.a, 128, 2);
  EXPECT_GE(red.r, 250);
  EXPECT_LE(red.g, 3);
  EXPECT_LE(red.b, 3);
  EXPECT_EQ(picture.At(30, 15), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(picture.At(30, 5).a, 0);  // nothing painted there
}

// The icon at small and large sizes: a tile opaque inside, and the four seat colours in their
// corners of the board.
TEST(AppIconTest, RoundedTileWithTheFourSeatColoursAtEverySize) {
  const engine::World world{engine::WorldOptions{}};
  for (const int size : {16, 64, 256}) {
    SCOPED_TRACE(size);
    const float side = static_cast<float>(size);
    const engine::Image icon = PaintTransparentPicture({size, size}, [side](engine::Painter& p) {
      content::menu::PaintAppIcon(p, {0.0f, 0.0f, side, side});
    });
    // Rounded corners from 30 pixels up; a smaller tile is square.
    const int corner = size >= 30 ? 0 : 255;
    for (const glm::ivec2 p : {glm::ivec2(0, 0), glm::ivec2(size - 1, 0), glm::ivec2(0, size - 1),
                               glm::ivec2(size - 1, size - 1)}) {
      EXPECT_EQ(icon.At(p.x, p.y).a, corner) << p.x << "," << p.y;
    }
    EXPECT_EQ(icon.At(size / 2, 0).a, 255);
    EXPECT_EQ(icon.At(size / 2, size / 2).a, 255);
    // Fractions are cut down to whole pixels: at size 16, 0.19 gives 3 and 0.81 gives 12.
    const auto at = [&](float fx, float fy) {
      return glm::ivec4(icon.At(static_cast<int>(fx * side), static_cast<int>(fy * side)));
    };
    const glm::ivec4 green = at(0.19f, 0.19f);
    const glm::ivec4 yellow = at(0.81f, 0.19f);
    const glm::ivec4 red = at(0.19f, 0.81f);
    const glm::ivec4 blue = at(0.81f, 0.81f);
    EXPECT_TRUE(green.g > green.r && green.g > green.b) << green.r << " " << green.g;
    // Yellow is strong in both red and green, so blue must trail both by more than 60; the other
    // seats just need their own channel to lead.
    EXPECT_TRUE(yellow.r > yellow.b + 60 && yellow.g > yellow.b + 60) << yellow.b;
    EXPECT_TRUE(red.r > red.g && red.r > red.b) << red.r << " " << red.g;
    EXPECT_TRUE(blue.b > blue.r && blue.b > blue.g) << blue.b << " " << blue.r;
  }
}

}  // namespace
