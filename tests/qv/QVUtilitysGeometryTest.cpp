#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/math/QVMathHelperScreen.h"
#include "qv/util/QVUtilitysGeometry.h"

namespace {

namespace util = qv::QVUtilitys;

// A 1000 x 1000 screen and a main camera at (2, 3, -10) seeing 10 units across.
class PointerGeometry : public ::testing::Test {
 protected:
  PointerGeometry() {
    runner.world().input().screenSize = {1000, 1000};
    engine::GameObject& object = runner.world().CreateGameObject("Main Camera");
    object.transform().SetPosition({2.0f, 3.0f, -10.0f});
    camera = &object.AddComponent<engine::Camera>();
  }
  void PointAt(glm::vec2 screen) { runner.world().input().pointerPosition = screen; }
  engine::HeadlessRunner runner;
  engine::Camera* camera = nullptr;
};

TEST_F(PointerGeometry, ThePointerTurnsIntoAWorldPointAndARay) {
  PointAt({750.0f, 250.0f});  // right of and above the centre by a quarter screen
  const glm::vec3 expected(4.5f, 5.5f, 0.0f);
  EXPECT_EQ(util::GetMousePosition2D(), expected);
  EXPECT_EQ(util::GetMousePosition2D(*camera), expected);
  const engine::Ray ray = util::GetMousePosition3D();
  EXPECT_FLOAT_EQ(ray.origin.x, 4.5f);
  EXPECT_FLOAT_EQ(ray.origin.y, 5.5f);
  EXPECT_FLOAT_EQ(ray.origin.z, -10.0f + camera->nearClipPlane);
  EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
  EXPECT_EQ(util::GetMousePosition3D(*camera).origin, ray.origin);
}

TEST_F(PointerGeometry, WithoutAMainCameraThePointerReadsAsTheOrigin) {
  camera->SetEnabled(false);
  PointAt({750.0f, 250.0f});
  EXPECT_EQ(util::GetMousePosition2D(), glm::vec3(0.0f));
  EXPECT_EQ(util::GetMousePosition3D().origin, glm::vec3(0.0f));
}

TEST_F(PointerGeometry, PointerDistancesToALineAndACircleAreInScreenPixels) {
  namespace mh = qv::QVMathHelper;
  // 100 pixels per world unit; the camera's position is the screen centre (500, 500).
  struct Case {
    glm::vec2 pointer;
    float toLine, toCircle;
  };
  const Case cases[] = {
      {{600, 400}, 100.0f, 141.42136f - 50.0f},      // above the middle of the segment
      {{300, 500}, 200.0f, 200.0f - 50.0f},          // past its start: to the end point
      {{900, 530}, 202.23749f, 401.12341f - 50.0f},  // past its end, a little below
      {{500, 500}, 0.0f, -50.0f},                    // on the start: inside the circle
  };
  for (const Case& c : cases) {
    PointAt(c.pointer);
    EXPECT_NEAR(mh::MouseDistanceToLine({2, 3, 0}, {4, 3, 0}), c.toLine, 1e-3f) << c.pointer.x;
    EXPECT_NEAR(mh::MouseDistanceToCircle({2, 3, 0}, 50.0f), c.toCircle, 1e-3f) << c.pointer.x;
  }
  camera->SetEnabled(false);
  EXPECT_TRUE(std::isinf(mh::MouseDistanceToLine({2, 3, 0}, {4, 3, 0})));
  EXPECT_TRUE(std::isinf(mh::MouseDistanceToCircle({2, 3, 0}, 1.0f)));
}

TEST(QVUtilitys, DistanceIsOfTheDifferenceDistanceMagOfTheSum) {
  EXPECT_FLOAT_EQ(util::Distance({4, 6, 0}, {1, 2, 0}), 5.0f);
  EXPECT_FLOAT_EQ(util::DistanceMag({4, 6, 0}, {-1, -2, 0}), 5.0f);
  EXPECT_FLOAT_EQ(util::DistanceMag({1, 0, 0}, {1, 0, 0}), 2.0f);
}

TEST(QVUtilitys, RandomPositionsInsideABoxStayWithinHalfTheSizeEachWay) {
  engine::HeadlessRunner runner;
  glm::vec3 low(0.0f), high(0.0f);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 p = util::RandomPositionInsideBox({2.0f, 4.0f, 0.0f});
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  EXPECT_GE(low.x, -1.0f);
  EXPECT_LE(high.x, 1.0f);
  EXPECT_GE(low.y, -2.0f);
  EXPECT_LE(high.y, 2.0f);
  EXPECT_EQ(low.z, 0.0f);
  EXPECT_EQ(high.z, 0.0f);
  EXPECT_LT(low.y, -1.5f);  // it does spread over the box
  EXPECT_GT(high.y, 1.5f);
}

TEST(QVUtilitys, AngleFromEyeMeasuresFromTheForwardDirectionShiftedByIt) {
  engine::HeadlessRunner runner;
  engine::Transform& eye = runner.world().CreateGameObject("eye").transform();
  engine::Transform& target = runner.world().CreateGameObject("target").transform();
  eye.SetPosition({1.0f, 1.0f, 1.0f});
  struct Case {
    glm::vec3 target;
    float degrees;
  };
  const Case cases[] = {
      {{1, 1, 6}, 0.0f},     // straight ahead
      {{2, 1, 1}, 45.0f},    // to the side: (1, 0, 0) + forward (0, 0, 1)
      {{1, 1, 0}, 0.0f},     // one unit behind: the sum is zero, and so is the angle
      {{1, 1, -1}, 180.0f},  // farther behind
  };
  for (const Case& c : cases) {
    target.SetPosition(c.target);
    EXPECT_NEAR(util::AngleFromEye(target, eye), c.degrees, 1e-3f) << c.target.z;
  }
  eye.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // forward is +x
  target.SetPosition({6.0f, 1.0f, 1.0f});
  EXPECT_NEAR(util::AngleFromEye(target, eye), 0.0f, 1e-2f);
}

}  // namespace
