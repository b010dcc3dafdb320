/*
 * Checks pure quaternion functions first, then functions that place a game object, then
 * TransformWithParent, which works through a pair of scratch objects. About builds the input turns
 * from degrees, while ExpectNear and ExpectSameRotation compare vectors and rotations within a
 * tolerance. A HeadlessRunner has to exist before a test touches game objects or the scratch pair,
 * since those live in its world.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runner/HeadlessRunner.h"
#include "qv/math/QVMathHelperRotation.h"
#include "qv/math/VectorBasics.h"

namespace {

namespace mh = qv::QVMathHelper;
using glm::quat;
using glm::vec3;

void ExpectNear(vec3 actual, vec3 expected, float tolerance = 1e-5f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}
// q and -q are the same rotation, so the dot product of two equal unit rotations is 1 or -1; the
// absolute value accepts both.
void ExpectSameRotation(quat a, quat b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}
quat About(float degrees, vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

TEST(Rotation, LookRotationTurnsZTowardTheDirectionWithYNearUp) {
  // right is where local +x must end up: up cross forward, made unit length. For forward (1, 0, 0)
  // and up (0, 1, 0) that is (0, 0, -1).
  struct Case {
    vec3 forward, up, right;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},   {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {{0, 0, -3}, {0, 1, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}},
      {{0, 0, 1}, {0, 1, 1}, {1, 0, 0}},  // up leaning forward: y stays as near it as it can
  };
  for (const Case& c : cases) {
    const quat q = qv::LookRotation(c.forward, c.up);
    ExpectNear(q * vec3(0, 0, 1), qv::Normalise(c.forward));
    ExpectNear(q * vec3(1, 0, 0), c.right);
  }
  ExpectSameRotation(qv::LookRotation({0, 0, 0}), quat(1, 0, 0, 0));
  // Up parallel to forward: still looks the right way.
  ExpectNear(qv::LookRotation({0, 1, 0}, {0, 1, 0}) * vec3(0, 0, 1), {0, 1, 0});
}

TEST(Rotation, EulerAnglesAreDegreesInZeroTo360) {
  struct Case {
    quat q;
    vec3 euler;
  };
  const Case cases[] = {
      {quat(1, 0, 0, 0), {0, 0, 0}},
      {About(90, {1, 0, 0}), {90, 0, 0}},
      {About(-30, {0, 1, 0}), {0, 330, 0}},
      {About(200, {0, 0, 1}), {0, 0, 200}},
      {About(40, {0, 1, 0}) * About(20, {1, 0, 0}) * About(10, {0, 0, 1}), {20, 40, 10}},
  };
  // The comparison does not wrap around: 359.9999 where 0 is expected would fail. In the last case
  // the factors apply from the right: z by 10, then x by 20, then y by 40.
  for (const Case& c : cases) ExpectNear(qv::EulerAnglesDegrees(c.q), c.euler, 1e-3f);
}

TEST(Rotation, QuaternionArithmetic) {
  // Both turns share the z axis, so their angles just add and subtract (100 - 30 = 70) and the
  // order of the factors does not show.
  const quat a = About(30, {0, 0, 1});
  const quat b = About(100, {0, 0, 1});
  ExpectSameRotation(mh::SubtractRotation(b, a), About(70, {0, 0, 1}));
  ExpectSameRotation(mh::AddRotation(a, b), About(130, {0, 0, 1}));
  ExpectSameRotation(mh::AddRotation(a, mh::SubtractRotation(b, a)), b);
  const quat turn = About(90, {0, 0, 1});
  ExpectNear(mh::TransformDirectionMath(turn, {1, 0, 0}), {0, 1, 0});
  ExpectNear(mh::InverseTransformDirectionMath(turn, {0, 1, 0}), {1, 0, 0});
  ExpectNear(mh::RotateVectorFromTo(quat(1, 0, 0, 0), turn, {1, 0, 0}), {0, 1, 0});
  ExpectNear(mh::GetForwardVector(turn), {0, 0, 1});
  ExpectNear(mh::GetUpVector(turn), {-1, 0, 0});
  ExpectNear(mh::GetRightVector(turn), {0, 1, 0});
}

TEST(Rotation, MatrixColumnsGiveTheRotationAndThePosition) {
  const quat q = About(40, {0, 1, 0}) * About(25, {1, 0, 0});
  glm::mat4 m = glm::mat4_cast(q);
  m[3] = glm::vec4(4, 5, 6, 1);
  ExpectSameRotation(mh::QuaternionFromMatrix(m), q);
  EXPECT_EQ(mh::PositionFromMatrix(m), vec3(4, 5, 6));
}

TEST(Rotation, PlacingAnObjectByVectors) {
  engine::HeadlessRunner runner;
  engine::GameObject& object = runner.world().CreateGameObject("object");
  mh::VectorsToTransform(object, {1, 2, 3}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(object.transform().Position(), vec3(1, 2, 3));
  ExpectNear(object.transform().Rotation() * vec3(0, 0, 1), {1, 0, 0});

  // The object's own +y axis (its custom forward) is turned onto world -x, its -z onto +y.
  mh::LookRotationExtended(object, {-1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1});
  ExpectNear(object.transform().Rotation() * vec3(0, 1, 0), {-1, 0, 0});
  ExpectNear(object.transform().Rotation() * vec3(0, 0, -1), {0, 1, 0});

  // PreciseAlign also lands the local point (0, 0, 1) on (10, 0, 0).
  mh::PreciseAlign(object, {0, 0, 1}, {0, 1, 0}, {10, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ExpectNear(object.transform().Rotation() * vec3(1, 0, 0), {0, 0, 1});
  // +x goes to +z while +y stays, so +z goes to -x: the local point (0, 0, 1) turns to (-1, 0, 0),
  // and the object has to stand at (11, 0, 0) for it to land on (10, 0, 0).
  ExpectNear(object.transform().TransformPoint({0, 0, 1}), {10, 0, 0});
}

TEST(Rotation, TransformWithParentMovesTheChildWithItsParent) {
  engine::HeadlessRunner runner;
  mh::Init();
  ASSERT_TRUE(mh::tempParent.Get());
  ASSERT_TRUE(mh::tempChild.Get());
  EXPECT_EQ(mh::tempParent.Get()->Name(), "Math3d_TempParent");
  EXPECT_EQ(mh::tempChild.Get()->Name(), "Math3d_TempChild");
  EXPECT_EQ(mh::tempChild.Get()->transform().Parent(), &mh::tempParent.Get()->transform());
  // The address is kept, since a pair made anew under the same names would pass a check by name.
  const engine::GameObject* const first = mh::tempParent.Get().Get();
  mh::Init();  // a second call keeps the pair
  EXPECT_EQ(mh::tempParent.Get().Get(), first);

  quat childRotation(1, 0, 0, 0);
  vec3 childPosition(0.0f);
  // The parent turns 90 degrees about z and moves from the origin to (5, 0, 0).
  mh::TransformWithParent(childRotation, childPosition, About(90, {0, 0, 1}), {5, 0, 0},
                          quat(1, 0, 0, 0), {0, 0, 0}, About(10, {0, 0, 1}), {2, 0, 0});
  // The child starts 2 along x from its parent; the turn makes that (0, 2, 0) and the move adds
  // (5, 0, 0). Its own 10 degrees add to the parent's 90.
  ExpectNear(childPosition, {5, 2, 0});
  ExpectSameRotation(childRotation, About(100, {0, 0, 1}));

  // The scratch objects survive a scene load.
  runner.RegisterScene(0, "empty", [](engine::World&) {});
  runner.LoadScene(0);
  EXPECT_TRUE(mh::tempParent.Get());
  EXPECT_TRUE(mh::tempChild.Get());
}

TEST(Rotation, TransformWithParentMakesItsScratchObjectsWhenInitWasNotCalled) {
  engine::HeadlessRunner runner;  // a fresh world: its own, empty statics
  // Shows that no pair exists yet, so the one found at the end was made by TransformWithParent
  // itself.
  EXPECT_FALSE(mh::tempParent.Get());
  quat childRotation(1, 0, 0, 0);
  vec3 childPosition(0.0f);
  mh::TransformWithParent(childRotation, childPosition, quat(1, 0, 0, 0), {0, 0, 3},
                          quat(1, 0, 0, 0), {0, 0, 0}, quat(1, 0, 0, 0), {1, 0, 0});
  ExpectNear(childPosition, {1, 0, 3});
  EXPECT_TRUE(mh::tempParent.Get());
}

}  // namespace
