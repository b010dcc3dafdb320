/*
 * Checks the camera's geometry against numbers worked out by hand: frustum planes, box tests,
 * screen rays and drawable bounds. The tests share one fixture camera, and the expected values
 * follow from its position, size, clip planes and screen shape, so changing any of these means
 * recalculating them.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

// A camera at z = -10 seeing 10 units high and, on a 1000 x 500 screen, 20 units across.
class CameraGeometry : public ::testing::Test {
 protected:
  // Half the height is 5 and the aspect is 1000 / 500 = 2, so the view spans x 1 ± 10 = -9 to 11
  // and y 2 ± 5 = -3 to 7. In depth it runs from -10 + 0.5 = -9.5 to -10 + 100 = 90.
  CameraGeometry() {
    runner.world().input().screenSize = {1000, 500};
    engine::GameObject& object = runner.world().CreateGameObject("camera");
    object.transform().SetPosition({1.0f, 2.0f, -10.0f});
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 100.0f;
  }
  engine::HeadlessRunner runner;
  engine::Camera* camera = nullptr;
};

TEST_F(CameraGeometry, FrustumPlanesFaceInwardAroundTheViewBox) {
  const engine::FrustumPlanes planes = engine::CalculateFrustumPlanes(*camera);
  struct Case {
    glm::vec3 point;
    bool inside;
  };
  // The points sit 0.1 to either side of a face; for example, the left face at -9 keeps -8.9 and
  // drops -9.1.
  const Case cases[] = {
      {{1.0f, 2.0f, 0.0f}, true},   {{-8.9f, 2.0f, 0.0f}, true}, {{-9.1f, 2.0f, 0.0f}, false},
      {{11.1f, 2.0f, 0.0f}, false}, {{1.0f, 7.1f, 0.0f}, false}, {{1.0f, -3.1f, 0.0f}, false},
      {{1.0f, 2.0f, -9.6f}, false}, {{1.0f, 2.0f, -9.4f}, true}, {{1.0f, 2.0f, 89.9f}, true},
      {{1.0f, 2.0f, 90.1f}, false},
  };
  for (const Case& c : cases) {
    bool inside = true;
    // One negative distance is enough to put the point outside.
    for (const engine::Plane& plane : planes)
      inside = inside && plane.GetDistanceToPoint(c.point) >= 0.0f;
    EXPECT_EQ(inside, c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
  }
  // These checks fix the plane order, left at 0 and near at 4, and the scale: -8.5 lies 1 unit
  // past -9.5, so distances are in world units.
  EXPECT_FLOAT_EQ(planes[0].GetDistanceToPoint({-9.0f, 0.0f, 0.0f}), 0.0f);  // left edge
  EXPECT_FLOAT_EQ(planes[4].GetDistanceToPoint({0.0f, 0.0f, -8.5f}), 1.0f);  // past near
}

TEST_F(CameraGeometry, BoxesInsideOrAcrossThePlanesPassOnlyWhollyOutsideOnesFail) {
  const engine::FrustumPlanes planes = engine::CalculateFrustumPlanes(*camera);
  EXPECT_TRUE(engine::TestPlanesAABB(planes, {{1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}));
  // The second value is the full size, not half of it. This box spans x 10.5 to 12.5 and crosses
  // the right face at 11; the next one starts at 11.5 and misses it.
  EXPECT_TRUE(engine::TestPlanesAABB(planes, {{11.5f, 2.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}));  // across
  EXPECT_FALSE(engine::TestPlanesAABB(planes, {{12.5f, 2.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}));
  EXPECT_FALSE(engine::TestPlanesAABB(planes, {{1.0f, 2.0f, -20.0f}, {1.0f, 1.0f, 1.0f}}));
}

TEST_F(CameraGeometry, AScreenPointRayStartsOnTheNearPlaneUnderThePixel) {
  const engine::Ray centre = engine::ScreenPointToRay(*camera, {500.0f, 250.0f});
  EXPECT_FLOAT_EQ(centre.origin.x, 1.0f);
  EXPECT_FLOAT_EQ(centre.origin.y, 2.0f);
  EXPECT_FLOAT_EQ(centre.origin.z, -9.5f);
  EXPECT_EQ(centre.direction, glm::vec3(0.0f, 0.0f, 1.0f));
  // Screen y grows downwards, so pixel 0 maps to the top edge, 2 + 5 = 7.
  const engine::Ray corner = engine::ScreenPointToRay(*camera, {0.0f, 0.0f});  // top left
  EXPECT_FLOAT_EQ(corner.origin.x, -9.0f);
  EXPECT_FLOAT_EQ(corner.origin.y, 7.0f);
  // Distance along the ray counts from the near plane, not from the camera: -9.5 + 9.5 = 0.
  EXPECT_FLOAT_EQ(corner.GetPoint(9.5f).z, 0.0f);
}

TEST_F(CameraGeometry, DrawableBoundsArePointsUnlessTheDrawableKnowsItsSize) {
  engine::GameObject& object = runner.world().CreateGameObject("sprite");
  object.transform().SetPosition({3.0f, 4.0f, 2.0f});
  object.transform().SetLocalScale({2.0f, -1.0f, 1.0f});
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.size = {1.5f, 3.0f};
  const engine::Bounds box = sprite.WorldBounds();
  EXPECT_EQ(box.center, glm::vec3(3.0f, 4.0f, 2.0f));
  // The scale's sign is dropped, which keeps a flipped sprite's size positive: 1.5 * 2 = 3 and 3 *
  // |-1| = 3.
  EXPECT_EQ(box.size, glm::vec3(3.0f, 3.0f, 0.0f));
  const engine::Drawable& asDrawable = sprite;
  // The qualified call bypasses the sprite's override and reaches the base version, which gives a
  // zero-size box at the object's position.
  EXPECT_EQ(asDrawable.Drawable::WorldBounds().size, glm::vec3(0.0f));
  EXPECT_EQ(asDrawable.Drawable::WorldBounds().center, glm::vec3(3.0f, 4.0f, 2.0f));
}

}  // namespace
