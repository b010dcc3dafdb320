/*
 * Checks how acceleration is derived from a history of sampled positions or rotations. Each test
 * steps a headless world, feeds one sample of a known motion at the current game time and compares
 * the result with the acceleration that motion was built from. The sample histories and their
 * counters belong to the current world and are shared by all callers in it, so every call adds a
 * sample, even one that returns false.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/runner/HeadlessRunner.h"
#include "qv/math/QVMathHelperAcceleration.h"

namespace {

namespace mh = qv::QVMathHelper;
using glm::vec3;

// Samples once per frame, after stepping, at the world's game time.
class Sampler : public ::testing::Test {
 protected:
  // With 0.1 seconds a frame, successive samples are far enough apart in time for small
  // tolerances.
  explicit Sampler(float frame = 0.1f) : runner(frame) {}
  // The motions are computed from this same clock, so a sample's position agrees with the time
  // recorded for it.
  float Now() { return static_cast<float>(runner.world().time().time); }
  engine::HeadlessRunner runner;
};

// The reading does not depend on the frame length.
class FallSampler : public ::testing::TestWithParam<float> {};

TEST_P(FallSampler, LinearAccelerationOfAFallReadsTheAccelerationOnceTheHistoryIsFull) {
  engine::HeadlessRunner runner(GetParam());
  const vec3 gravity(0.0f, -9.81f, 0.0f);
  // Starts at a value no result should have, so the zeros checked below must have been written by
  // the call.
  vec3 out(7.0f);
  for (int frame = 0; frame < 8; ++frame) {
    runner.Step(1);
    const float t = static_cast<float>(runner.world().time().time);
    // The position is that of a fall from rest, whose second derivative is gravity at any time.
    // The fifth sample, at frame 4, is the first that can give an answer.
    const bool ready = mh::LinearAcceleration(out, 0.5f * gravity * t * t, 5);
    EXPECT_EQ(ready, frame >= 4) << "frame " << frame;
    if (!ready) {
      EXPECT_EQ(out, vec3(0.0f));
      continue;
    }
    EXPECT_NEAR(out.x, 0.0f, 1e-3f);
    EXPECT_NEAR(out.y, -9.81f, 2e-2f) << "frame " << frame;
  }
  // The counter goes on past the history's size: eight samples were taken while the register keeps
  // five.
  EXPECT_EQ(mh::positionSamplesTaken.Get(), 8);
  EXPECT_EQ(mh::positionRegister.Get().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, FallSampler,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 15.0f, 0.1f));

TEST_F(Sampler, TheHistoryKeepsItsFirstSizeAndIsSharedByEveryCaller) {
  vec3 out(0.0f);
  // Two callers feeding one history: whoever calls, the samples land in the same slots.
  for (int frame = 0; frame < 3; ++frame) {
    runner.Step(1);
    const float t = Now();
    // The calls ask for 4, 10 and 4 samples. The first one fixes the size, so the 10 does not
    // enlarge the history.
    mh::LinearAcceleration(out, {t * t, 0, 0}, frame % 2 == 0 ? 4 : 10);
  }
  EXPECT_EQ(mh::positionRegister.Get().size(), 4u);  // sized by the first call
  EXPECT_EQ(mh::positionSamplesTaken.Get(), 3);
  runner.Step(1);
  // The fourth sample fills the history. A position of t squared has the constant acceleration 2.
  EXPECT_TRUE(mh::LinearAcceleration(out, {Now() * Now(), 0, 0}, 4));
  EXPECT_NEAR(out.x, 2.0f, 1e-2f);
  // Asking for more samples than taken waits for them, whatever the history's size.
  runner.Step(1);
  // This is the fifth sample and six are asked for, so the answer waits one more frame although
  // the history holds only four.
  EXPECT_FALSE(mh::LinearAcceleration(out, {Now() * Now(), 0, 0}, 6));
  runner.Step(1);
  EXPECT_TRUE(mh::LinearAcceleration(out, {Now() * Now(), 0, 0}, 6));
}

// The first call sizes the history at 6, and later calls ask for 3. Samples two to five still give
// false, and the sixth succeeds with zero acceleration as the position never moved.
TEST_F(Sampler, FewerSamplesThanTheHistoryHoldsWaitUntilItIsFull) {
  vec3 out(0.0f);
  runner.Step(1);
  EXPECT_FALSE(mh::LinearAcceleration(out, {1, 0, 0}, 6));
  for (int frame = 1; frame < 5; ++frame) {
    runner.Step(1);
    EXPECT_FALSE(mh::LinearAcceleration(out, {1, 0, 0}, 3)) << frame;  // unfilled slots left
  }
  runner.Step(1);
  EXPECT_TRUE(mh::LinearAcceleration(out, {1, 0, 0}, 3));
  EXPECT_EQ(out, vec3(0.0f));
}

TEST_F(Sampler, SamplesSharingATimeStampGiveFalse) {
  vec3 out(0.0f);
  for (int frame = 0; frame < 3; ++frame) {
    runner.Step(1);
    mh::LinearAcceleration(out, {static_cast<float>(frame), 0, 0}, 3);
  }
  // A second sample in the same frame (or while paused) shares the last time.
  EXPECT_FALSE(mh::LinearAcceleration(out, {5, 0, 0}, 3));
  EXPECT_EQ(out, vec3(0.0f));
  // With a time scale of 0 a step leaves the game time where it was, so the next sample repeats
  // the same stamp again.
  runner.world().time().timeScale = 0.0f;
  runner.Step(1);
  EXPECT_FALSE(mh::LinearAcceleration(out, {6, 0, 0}, 3));
}

TEST_F(Sampler, TheHistoriesBelongToTheirWorld) {
  vec3 out(0.0f);
  runner.Step(1);
  mh::LinearAcceleration(out, {0, 0, 0}, 3);
  EXPECT_EQ(mh::positionSamplesTaken.Get(), 1);
  {
    // A new runner makes its world the current one, so the same names now reach empty histories.
    // Leaving the block brings the first world and its count back.
    engine::HeadlessRunner other;
    EXPECT_EQ(mh::positionSamplesTaken.Get(), 0);
    EXPECT_TRUE(mh::positionRegister.Get().empty());
  }
  EXPECT_EQ(mh::positionSamplesTaken.Get(), 1);
}

TEST_P(FallSampler, AngularAccelerationOfASpinUpInDegreesPerSecondSquared) {
  engine::HeadlessRunner runner(GetParam());
  // Angle about y = 0.5 * 40 * t^2 degrees: 40 degrees per second squared.
  vec3 out(0.0f);
  bool ready = false;
  for (int frame = 0; frame < 6; ++frame) {
    runner.Step(1);
    const float t = static_cast<float>(runner.world().time().time);
    // 20 t squared is half of 40 t squared, the angle reached from rest at 40 degrees per second
    // squared. glm takes radians, while the result is in degrees.
    const glm::quat spin = glm::angleAxis(glm::radians(20.0f * t * t), vec3(0, 1, 0));
    ready = mh::AngularAcceleration(out, spin, 4);
    EXPECT_EQ(ready, frame >= 3);
  }
  ASSERT_TRUE(ready);
  EXPECT_NEAR(out.y, 40.0f, 0.5f);
  EXPECT_NEAR(out.x, 0.0f, 1e-2f);
  EXPECT_NEAR(out.z, 0.0f, 1e-2f);
  EXPECT_EQ(mh::rotationSamplesTaken.Get(), 6);
  EXPECT_EQ(mh::positionSamplesTaken.Get(), 0);  // the two histories are apart
}

// The speed is the angle divided by the time, along the rotation axis. An angle above 180 is taken
// as the shorter turn the other way: 350 becomes -10, and over 0.1 seconds that is -100. Exactly
// 180 stays positive.
TEST(RotDiffToSpeedVec, AnglesPast180CountBackward) {
  struct Case {
    float degrees;
    float deltaTime;
    float expected;
  };
  const Case cases[] = {{30, 0.5f, 60}, {180, 1, 180}, {270, 1, -90}, {350, 0.1f, -100}};
  for (const Case& c : cases) {
    const glm::quat q = glm::angleAxis(glm::radians(c.degrees), vec3(0, 0, 1));
    EXPECT_NEAR(mh::RotDiffToSpeedVec(q, c.deltaTime).z, c.expected, 1e-2f) << c.degrees;
  }
}

}  // namespace
