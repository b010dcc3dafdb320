/*
 * Exercises the helper functions for transforms, game objects, point lists and camera visibility
 * on a small scene in a headless world. Most tests build a parent and child or a few objects, call
 * one helper and compare world and local results with values worked out by hand. Time matters only
 * for delayed destruction, which needs a frame to pass, and the random test relies on a new world
 * repeating the same numbers.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/extensions/ExtensionMethod.h"

namespace {

namespace ext = qv::ExtensionMethod;
using engine::GameObject;
using engine::Ref;

class ExtensionMethodTest : public ::testing::Test {
 protected:
  // The runner owns the world, so objects created through this last until the test ends or they
  // are destroyed.
  engine::World& world() { return runner.world(); }
  engine::HeadlessRunner runner;
};

TEST_F(ExtensionMethodTest, SettersChangeOneCoordinateInWorldOrLocalSpace) {
  GameObject& parent = world().CreateGameObject("parent");
  parent.transform().SetPosition({10.0f, 20.0f, 30.0f});
  engine::Transform& t = world().CreateGameObject("child", &parent.transform()).transform();
  t.SetLocalPosition({1.0f, 2.0f, 3.0f});
  // One setter with the position expected after it. The setters share a signature, so a plain
  // function pointer can hold each of them.
  struct Case {
    void (*set)(engine::Transform&, float);
    glm::vec3 world, local;
  };
  // The rows build on each other, so their order matters. The child starts at world (11, 22, 33)
  // under a parent at (10, 20, 30). Setting world x to 5 makes the local x 5 - 10 = -5, and
  // setting local x to 7 later makes the world x 17. The other two coordinates must stay as they
  // were.
  const Case cases[] = {
      {ext::SetX, {5, 22, 33}, {-5, 2, 3}},       {ext::SetY, {5, 6, 33}, {-5, -14, 3}},
      {ext::SetZ, {5, 6, 7}, {-5, -14, -23}},     {ext::SetLocalX, {17, 6, 7}, {7, -14, -23}},
      {ext::SetLocalY, {17, 27, 7}, {7, 7, -23}}, {ext::SetLocalZ, {17, 27, 37}, {7, 7, 7}},
  };
  // World setters write 5, 6, 7 in turn; local setters write 7.
  const float values[] = {5, 6, 7, 7, 7, 7};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].set(t, values[i]);
    EXPECT_EQ(t.Position(), cases[i].world) << "step " << i;
    EXPECT_EQ(t.LocalPosition(), cases[i].local) << "step " << i;
  }
}

TEST_F(ExtensionMethodTest, ResetPutsTheObjectAtTheWorldOriginUnrotatedAtUnitScale) {
  GameObject& parent = world().CreateGameObject("parent");
  parent.transform().SetPosition({4.0f, 0.0f, 0.0f});
  // The parent is moved and turned so that a reset in local space would leave the child away from
  // the origin and rotated.
  parent.transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
  engine::Transform& t = world().CreateGameObject("child", &parent.transform()).transform();
  t.SetLocalPosition({1.0f, 1.0f, 1.0f});
  t.SetLocalScale({3.0f, 3.0f, 3.0f});
  ext::ResetTransformation(t);
  EXPECT_LT(glm::length(t.Position()), 1e-5f);
  // The quaternion is given w first, so this is no rotation. For unit quaternions a dot product of
  // 1 means they are equal.
  EXPECT_NEAR(glm::dot(t.Rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
  EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
}

TEST_F(ExtensionMethodTest, RandomPositionsInASphereStayInsideAndFollowTheSeed) {
  engine::Transform& t = world().CreateGameObject("dot").transform();
  std::vector<glm::vec3> first;
  for (int i = 0; i < 200; ++i) {
    // The small allowance covers rounding for points close to the surface.
    ext::RandomPositionInSphere(t, 2.5f);
    EXPECT_LE(glm::length(t.Position()), 2.5f + 1e-5f);
    first.push_back(t.Position());
  }
  // Exact equality holds only if both runs draw the same count of random numbers in the same
  // order, so an additional draw inside the helper would shift every later point.
  engine::HeadlessRunner again;  // same seed, same points
  engine::Transform& u = again.world().CreateGameObject("dot").transform();
  for (const glm::vec3& p : first) {
    ext::RandomPositionInSphere(u, 2.5f);
    EXPECT_EQ(u.Position(), p);
  }
}

TEST_F(ExtensionMethodTest, DestroyWaitsForTheEndOfTheFrameDestroyImmediateDoesNot) {
  GameObject& later = world().CreateGameObject("later");
  GameObject& now = world().CreateGameObject("now");
  // These references turn false once their object is destroyed, so they can be tested afterwards
  // where a plain reference could not.
  Ref<GameObject> laterRef(later);
  Ref<GameObject> nowRef(now);
  ext::Destroy(later.transform());
  ext::DestroyImmediate(now.transform());
  EXPECT_TRUE(laterRef);
  EXPECT_FALSE(nowRef);
  // Finishing the frame carries out the pending destruction.
  runner.Step(1);
  EXPECT_FALSE(laterRef);
}

TEST_F(ExtensionMethodTest, LayersGoToTheObjectAndEveryDescendant) {
  GameObject& root = world().CreateGameObject("root");
  GameObject& child = world().CreateGameObject("child", &root.transform());
  GameObject& grandchild = world().CreateGameObject("grandchild", &child.transform());
  GameObject& other = world().CreateGameObject("other");
  // The unrelated object below keeps layer 0, so the change follows the hierarchy and does not
  // spread through the world.
  ext::SetLayerRecursively(root, 7);
  EXPECT_EQ(root.Layer(), 7);
  EXPECT_EQ(child.Layer(), 7);
  EXPECT_EQ(grandchild.Layer(), 7);
  EXPECT_EQ(other.Layer(), 0);
}

// The search starts at index 1 and takes the first point strictly inside the radius. Index 0 is
// only the fallback. From the origin the distances are 5, 1 and 0.5, so a radius of 0.6 skips
// index 1 and picks index 2.
TEST_F(ExtensionMethodTest, ClosestVectorIsTheLowestIndexWithinTheRadiusNotTheNearest) {
  const std::vector<glm::vec3> list = {{5, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}};
  struct Case {
    float radius;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {2.0f, {1, 0, 0}},                        // index 1 wins over the nearer index 2
      {0.6f, {0.5f, 0, 0}}, {0.5f, {5, 0, 0}},  // strictly within: 0.5 away is not inside 0.5
      {0.1f, {5, 0, 0}},   // nothing in range: the first, whatever its distance
      {10.0f, {1, 0, 0}},  // index 0 never competes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ext::GetClosestVector3From({0, 0, 0}, list, c.radius), c.expected) << c.radius;
  }
  // With one point there is nothing to search, so it is returned as the fallback.
  EXPECT_EQ(ext::GetClosestVector3From({0, 0, 0}, {{9, 9, 9}}, 100.0f), glm::vec3(9, 9, 9));
}

// An empty list has no first point to fall back on, so the result is the zero vector and an error
// is logged. A caller can't tell that zero from a real point at the origin.
TEST_F(ExtensionMethodTest, ClosestVectorOfAnEmptyListLogsAndGivesZero) {
  engine::LogCapture log;
  EXPECT_EQ(ext::GetClosestVector3From({1, 2, 3}, {}, 5.0f), glm::vec3(0.0f));
  EXPECT_TRUE(log.Contains(spdlog::level::err, "The List is null"));
}

TEST_F(ExtensionMethodTest, VisibilityTestsTheBoxOrThePositionAgainstTheFrustum) {
  // A square screen makes the visible width equal to the height. With another shape the x limits
  // would no longer be -5 and 5.
  world().input().screenSize = {1000, 1000};
  GameObject& cameraObject = world().CreateGameObject("camera");
  // The camera stands 10 units back and looks along positive z, so objects at z = 0 are in front
  // of it.
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 5.0f;  // sees x and y in [-5, 5]

  GameObject& object = world().CreateGameObject("sprite");
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  // Half the width is 1, so at x = 5.5 the box spans 4.5 to 6.5 and crosses the edge at 5. At 6.5
  // it begins at 5.5 and is wholly outside.
  sprite.size = {2.0f, 2.0f};
  struct Case {
    glm::vec3 position;
    bool boxVisible, pointVisible;
  };
  const Case cases[] = {
      {{0, 0, 0}, true, true},
      {{5.5f, 0, 0}, true, false},  // the box reaches across the edge, its centre is out
      {{6.5f, 0, 0}, false, false},
      {{0, -5.0f, 0}, true, true},     // on the plane counts as inside
      {{0, 0, -20.0f}, false, false},  // behind the camera
  };
  for (const Case& c : cases) {
    object.transform().SetPosition(c.position);
    // The renderer is judged by its box and the object by its position alone, so the two answers
    // may differ near an edge.
    EXPECT_EQ(ext::IsVisibleFromCamera(sprite, camera), c.boxVisible) << c.position.x;
    EXPECT_EQ(ext::IsObjectVisible(camera, object), c.pointVisible) << c.position.x;
  }
}

}  // namespace
