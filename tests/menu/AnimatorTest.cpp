/*
 * Checks the animators that move, scale, turn and swing an object, stepping a headless world at
 * fixed frame times. The first three share one cycle: StartTheLeap sets them going, they head for
 * the starting value, isLeapStarting turns true when it is reached, and they then head for the
 * ending value. In the default ping-pong mode isleap turns false at the end, while Loop goes back
 * and forth. The trigonometric animator instead follows a path computed from world time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/runner/HeadlessRunner.h"
#include "game/animation/TransformationPositionizer.h"
#include "game/animation/TransformationRotationizer.h"
#include "game/animation/TransformationScalizer.h"
#include "game/animation/TrigonometricTransformation.h"

namespace {

using namespace game::animation;

// Frames until the condition holds (checked after each frame), or -1 after maxFrames.
template <typename Condition>
int FramesUntil(engine::HeadlessRunner& runner, Condition done, int maxFrames = 2000) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    runner.Step();
    // Counts from 1, since a frame runs before the first check; a condition that already held also
    // gives 1.
    if (done()) return frame;
  }
  return -1;
}

// The object begins at 0 and its default ends are -10 and 10. At 0.1 unit a frame the first leg
// takes 100 frames, or 1.67 s, and the second covers 20 units in 200 frames, or 3.33 s.
TEST(Positionizer, PingPongGoesToTheStartThenTheEndAndStops) {
  engine::HeadlessRunner runner(1.0f / 60.0f);
  auto& mover = runner.world().CreateGameObject("Mover").AddComponent<TransformationPositionizer>();
  mover.StartTheLeap();
  runner.Step();
  EXPECT_NEAR(mover.transform().LocalPosition().x, -0.1f, 1e-5f) << "0.1 unit a frame at 60 fps";
  const int toStart = FramesUntil(runner, [&] { return mover.isLeapStarting; });
  // The frame stepped before the count began belongs to this leg too, hence the added 1.
  EXPECT_NEAR((toStart + 1) / 60.0, 1.67, 0.02);
  EXPECT_FLOAT_EQ(mover.transform().LocalPosition().x, -10.0f);
  const int toEnd = FramesUntil(runner, [&] { return !mover.isleap(); });
  EXPECT_NEAR(toEnd / 60.0, 3.33, 0.02);
  EXPECT_EQ(mover.transform().LocalPosition(), glm::vec3(10.0f, 0.0f, 0.0f)) << "lands exactly";
  // The flag is left set after the stop, so a new start skips the first leg and heads straight for
  // the end.
  EXPECT_TRUE(mover.isLeapStarting);
  // Started again, it finds itself at the end and stops in the same frame.
  mover.StartTheLeap();
  runner.Step();
  EXPECT_FALSE(mover.isleap());
  EXPECT_EQ(mover.transform().LocalPosition(), glm::vec3(10.0f, 0.0f, 0.0f));
}

// Steps of 12 × 0.25 = 3 units do not divide the distances evenly. From -3 only 1 unit is left to
// -4, so the object lands there instead of overshooting, and the rest of the step is not carried
// into the next leg.
TEST(Positionizer, LoopGoesOnBetweenTheEndsAndAFrameLongerThanTheGapLandsOnTheTarget) {
  engine::HeadlessRunner runner(0.25f);
  auto& mover = runner.world().CreateGameObject("Mover").AddComponent<TransformationPositionizer>();
  mover.LeapSpeed = 12.0f;  // 3 units a frame
  mover.leapingType = LeapingType::Loop;
  mover.StartingLeap = {-4.0f, 0.0f, 0.0f};
  mover.EndingLeap = {4.0f, 0.0f, 0.0f};
  mover.StartTheLeap();
  std::vector<float> xs;
  for (int i = 0; i < 10; ++i) {
    runner.Step();
    xs.push_back(mover.transform().LocalPosition().x);
  }
  // The values can be compared exactly because 12, 0.25 and the ends have exact binary forms.
  EXPECT_EQ(xs, (std::vector<float>{-3, -4, -1, 2, 4, 1, -2, -4, -1, 2}));
  EXPECT_TRUE(mover.isleap());
}

// When both ends are the same point, the animator arrives but does not report an end, so waiting
// for isleap to turn false would not finish. One unit at 6 units a second takes 3 of the 60
// frames.
TEST(Positionizer, EqualEndsNeverStop) {
  engine::HeadlessRunner runner(1.0f / 15.0f);
  auto& mover = runner.world().CreateGameObject("Mover").AddComponent<TransformationPositionizer>();
  mover.StartingLeap = mover.EndingLeap = {1.0f, 0.0f, 0.0f};
  mover.StartTheLeap();
  runner.Step(60);
  EXPECT_TRUE(mover.isleap());
  EXPECT_TRUE(mover.isLeapStarting);
}

TEST(Scalizer, FollowsTheReferenceObjectsScalesInTransformMode) {
  engine::HeadlessRunner runner(1.0f / 60.0f);
  engine::World& world = runner.world();
  engine::GameObject& from = world.CreateGameObject("From");
  engine::GameObject& to = world.CreateGameObject("To");
  from.transform().SetLocalScale(glm::vec3(2.0f));
  to.transform().SetLocalScale(glm::vec3(3.0f));
  auto& scaler = world.CreateGameObject("Scaled").AddComponent<TransformationScalizer>();
  // In this mode the two ends are read from the local scales of the referenced objects and not
  // from the animator's own vectors.
  scaler.transformType = TransformType::U_Transform;
  scaler.StartingLeapTransform = &from;
  scaler.EndingLeapTransform = &to;
  scaler.StartTheLeap();
  // FramesUntil gives -1 on a timeout, so a positive result means that the start was reached.
  ASSERT_GT(FramesUntil(runner, [&] { return scaler.isLeapStarting; }), 0);
  EXPECT_EQ(scaler.transform().LocalScale(), glm::vec3(2.0f));
  ASSERT_GT(FramesUntil(runner, [&] { return !scaler.isleap(); }), 0);
  EXPECT_EQ(scaler.transform().LocalScale(), glm::vec3(3.0f));
  // Without a reference object the mode has no values: nothing moves.
  scaler.EndingLeapTransform = nullptr;
  // Sends the next run toward the starting scale of 2 again. That reference is still set, so the
  // unchanged 3 shows that one missing reference is enough to stop all movement.
  scaler.isLeapStarting = false;
  scaler.StartTheLeap();
  runner.Step(5);
  EXPECT_EQ(scaler.transform().LocalScale(), glm::vec3(3.0f));
}

// Unlike the positionizer, which moves at constant speed, this one covers a share of what remains,
// so its steps grow smaller as it nears the target.
TEST(Rotationizer, ClosesAShareOfTheGapTowardTheLookRotation) {
  engine::HeadlessRunner runner(1.0f / 60.0f);
  auto& turner =
      runner.world().CreateGameObject("Turner").AddComponent<TransformationRotationizer>();
  const glm::quat start = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
  turner.transform().SetLocalRotation(start);
  turner.StartTheLeap();
  runner.Step();
  // A tenth of the way (6 × 1/60) toward the identity, the default starting vector's rotation.
  const glm::quat expected = glm::normalize(start + (glm::quat(1, 0, 0, 0) - start) * 0.1f);
  // The dot product of two unit quaternions is 1 when they describe the same rotation.
  EXPECT_NEAR(glm::dot(turner.transform().LocalRotation(), expected), 1.0f, 1e-6f);
  ASSERT_GT(FramesUntil(runner, [&] { return turner.isLeapStarting; }), 0);
  // Closing a tenth of the gap each frame leaves 0.9 of it, so the target is approached gradually;
  // the check allows a tiny remainder where the position tests expect an exact value.
  EXPECT_GT(glm::dot(turner.transform().LocalRotation(), glm::quat(1, 0, 0, 0)), 0.999999f);

  // The ending value looks along its vector with +y kept up.
  const glm::quat look = TransformationRotationizer::LookRotation({1.0f, 0.0f, 0.0f});
  const glm::vec3 forward = look * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 up = look * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(up.y, 1.0f, 1e-5f);
  // A zero vector has no direction to look along, so the result is the identity rotation.
  EXPECT_EQ(TransformationRotationizer::LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
}

// The offset is measured from the centre of the path, at time t in seconds.
struct PathCase {
  TrigonometricFunction function;
  float t;
  glm::vec3 offset;
};

TEST(Trigonometric, EachPathAtKnownTimes) {
  const float pi = TrigonometricTransformation::PI;
  // The default amplitude is 2. Sine, cosine and circle use the angle 4t, so t = π/8 gives π/2,
  // where the sine is 1 and the offset 2. In the two infinity paths t = 1/16 puts the cosine at
  // π/4: about 1.414 along the long axis and 0.5 across it, with the axes swapped and the sign of
  // the short one flipped in the horizontal path.
  const PathCase cases[] = {
      {TrigonometricFunction::Sine, pi / 8.0f, {0.0f, 2.0f, 0.0f}},  // sin(4t) = 1
      {TrigonometricFunction::Cosine, pi / 8.0f, {2.0f, 0.0f, 0.0f}},
      {TrigonometricFunction::Circle, 0.0f, {2.0f, 0.0f, 0.0f}},
      {TrigonometricFunction::Circle, pi / 8.0f, {0.0f, 2.0f, 0.0f}},  // counter-clockwise
      {TrigonometricFunction::Infinity_Vertical, 0.0f, {0.0f, 2.0f, 0.0f}},
      {TrigonometricFunction::Infinity_Vertical,
       1.0f / 16.0f,
       {0.5f, 2.0f * std::cos(pi / 4.0f), 0.0f}},
      {TrigonometricFunction::Infinity_Horizontal,
       1.0f / 16.0f,
       {2.0f * std::cos(pi / 4.0f), -0.5f, 0.0f}},
  };
  for (const PathCase& c : cases) {
    // Offset depends on the component's own settings and the time passed in, so it can be called
    // without a world or an object.
    TrigonometricTransformation path;
    path.trigonometricFunction = c.function;
    const glm::vec3 got = path.Offset(c.t);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(got[axis], c.offset[axis], 1e-5f)
          << static_cast<int>(c.function) << " at " << c.t;
    }
  }
}

TEST(Trigonometric, SwingsAroundItsWakingPlaceStopsInPlaceAndRejoinsThePath) {
  for (float frame : {1.0f / 60.0f, 1.0f / 15.0f}) {
    engine::HeadlessRunner runner(frame);
    engine::GameObject& object = runner.world().CreateGameObject("Swing");
    // Has to come before AddComponent, because the place where the component wakes becomes the
    // centre of the swing.
    object.transform().SetLocalPosition({1.0f, 5.0f, 0.0f});
    auto& swing = object.AddComponent<TrigonometricTransformation>();
    swing.StartTheLeap();
    float low = 100.0f;
    float high = -100.0f;
    // One period is 95 frames at 60 fps and 24 at 15 fps, with the added 1 covering the fraction
    // cut off.
    for (int i = 0; i < static_cast<int>(1.5708f / frame) + 1; ++i) {  // one period, 2π / 4
      runner.Step();
      low = std::min(low, object.transform().LocalPosition().y);
      high = std::max(high, object.transform().LocalPosition().y);
      EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 1.0f);
    }
    // The swing is 5 ± 2. Frames rarely hit the exact peak; at 15 fps they can miss it by about
    // 0.02, which the tolerance covers.
    EXPECT_NEAR(low, 3.0f, 0.05f);
    EXPECT_NEAR(high, 7.0f, 0.05f);
    swing.StopTheLeap();
    const glm::vec3 stopped = object.transform().LocalPosition();
    runner.Step(7);
    EXPECT_EQ(object.transform().LocalPosition(), stopped);
    swing.StartTheLeap();
    runner.Step();
    // The path follows world time and not the time since the start. After the 7 stopped frames the
    // object therefore jumps to where it would have been without the stop.
    const float t = static_cast<float>(runner.world().time().time);
    EXPECT_NEAR(object.transform().LocalPosition().y, 5.0f + 2.0f * std::sin(4.0f * t), 1e-4f);
  }
}

}  // namespace
