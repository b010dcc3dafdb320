#include <gtest/gtest.h>

#include "content/look/LandscapeLayout.h"

namespace {

struct PlaceCase {
  const char* name;
  float aspect;
  glm::vec3 place;
};

// The board is 16 x 16 units; the view is as high as the board (the camera fits its height on a
// wide screen).
TEST(LandscapeLayout, TheCoinLabelMovesIntoTheLeftMarginWhenThereIsOne) {
  const glm::vec3 above{0.0f, 8.8f, 0.0f};
  const PlaceCase cases[] = {
      {"portrait phone", 450.0f / 800.0f, above},
      {"square window", 1.0f, above},
      {"a margin too narrow for the label", 1.3f, above},
      {"16:9 window", 16.0f / 9.0f, {-(8.0f * 16.0f / 9.0f + 8.0f) * 0.5f, 7.0f, 0.0f}},
      {"ultra-wide", 3.0f, {-16.0f, 7.0f, 0.0f}},
  };
  for (const PlaceCase& c : cases) {
    const glm::vec3 got = look::LandscapeLayout::CoinPlace(above, 8.0f, 8.0f, 8.0f, c.aspect);
    EXPECT_NEAR(got.x, c.place.x, 1e-4f) << c.name;
    EXPECT_NEAR(got.y, c.place.y, 1e-4f) << c.name;
  }
}

}  // namespace
