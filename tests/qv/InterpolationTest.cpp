/*
 * Checks the easing, damping and step functions for scalars and then for vectors, with expected
 * values worked out from their formulas. Some curves clamp the fraction or weight and others
 * extrapolate, and the tables record which is which. Scalar cases share one table through a
 * function pointer, and the vector test confirms that the overloads agree with the scalar results
 * component by component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "qv/math/QVMathHelperConstants.h"
#include "qv/math/QVMathHelperInterpolation.h"

namespace {

namespace mh = qv::QVMathHelper;

using Interpolator = float (*)(float, float, float);

TEST(Interpolation, EasingCurvesAtTheirEndsAndMiddles) {
  struct Case {
    const char* name;
    Interpolator f;
    float start, end, value, expected;
  };
  // Hermite weighs by t * t * (3 - 2t), which is 5 at t = -1 and is clamped to 1, so a fraction
  // below 0 lands on the end value. Clerp takes the shorter way round: from 350 to 10 the end is
  // treated as 370, and from 10 to 350 as -10, which at 0.75 gives 10 - 20 * 0.75 = -5. Its
  // results can therefore leave the range 0 to 360.
  const Case cases[] = {
      {"Lerp start", mh::Lerp<float>, 2, 10, 0, 2},
      {"Lerp middle", mh::Lerp<float>, 2, 10, 0.5f, 6},
      {"Lerp past the end", mh::Lerp<float>, 2, 10, 1.5f, 14},  // not clamped
      {"Lerp before the start", mh::Lerp<float>, 2, 10, -0.5f, -2},
      {"Hermite start", mh::Hermite<float>, 0, 1, 0, 0},
      {"Hermite middle", mh::Hermite<float>, 0, 1, 0.5f, 0.5f},
      {"Hermite end", mh::Hermite<float>, 0, 1, 1, 1},
      {"Hermite at 2: -4 clamped to 0", mh::Hermite<float>, 0, 1, 2, 0},
      {"Hermite below 0: clamped", mh::Hermite<float>, 0, 1, -1, 1},
      {"Sinerp start", mh::Sinerp<float>, 0, 10, 0, 0},
      {"Sinerp middle", mh::Sinerp<float>, 0, 10, 0.5f, 7.0710678f},
      {"Sinerp end", mh::Sinerp<float>, 0, 10, 1, 10},
      {"Coserp start", mh::Coserp<float>, 0, 10, 0, 0},
      {"Coserp middle", mh::Coserp<float>, 0, 10, 0.5f, 2.9289322f},
      {"Coserp end", mh::Coserp<float>, 0, 10, 1, 10},
      {"Berp start", mh::Berp<float>, 0, 1, 0, 0},
      {"Berp end", mh::Berp<float>, 0, 1, 1, 1},
      {"Berp past the end: clamped", mh::Berp<float>, 0, 1, 3, 1},
      {"Clerp plain", mh::Clerp<float>, 0, 90, 0.5f, 45},
      {"Clerp across 360 upward", mh::Clerp<float>, 350, 10, 0.5f, 360},  // not wrapped to 0
      {"Clerp across 360 downward", mh::Clerp<float>, 10, 350, 0.5f, 0},
      {"Clerp across 360 downward, most of the way", mh::Clerp<float>, 10, 350, 0.75f, -5},
      {"Clerp exactly 180 apart goes directly", mh::Clerp<float>, 0, 180, 0.5f, 90},
      {"Clerp end", mh::Clerp<float>, 350, 10, 1, 370},
  };
  for (const Case& c : cases) {
    // Near 360 neighbouring floats are about 3e-5 apart, so this tolerance demands the exact float
    // from those Clerp cases.
    EXPECT_NEAR(c.f(c.start, c.end, c.value), c.expected, 1e-5f) << c.name;
  }
}

// Exact comparison matters here because half of pi is rounded in 32 bits, and the error must not
// reach the end value.
TEST(Interpolation, SinerpAndCoserpReachTheirEndExactlyIn32Bits) {
  EXPECT_EQ(mh::Sinerp(0.0f, 10.0f, 1.0f), 10.0f);
  EXPECT_EQ(mh::Coserp(0.0f, 10.0f, 1.0f), 10.0f);
}

TEST(Interpolation, BerpOvershootsBeforeSettling) {
  float highest = 0.0f;
  // Samples the whole curve in steps of 0.01, as only the presence of an overshoot matters and not
  // where it peaks.
  for (int i = 0; i <= 100; ++i)
    highest = std::max(highest, mh::Berp(0.0f, 1.0f, static_cast<float>(i) / 100.0f));
  EXPECT_GT(highest, 1.05f);
}

TEST(Interpolation, DampingAndTowards) {
  // The factor is raised to the elapsed time: 8 * 0.5^2 = 2. No elapsed time leaves the value
  // unchanged.
  EXPECT_FLOAT_EQ(mh::LerpDamping(8.0f, 0.5f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(mh::LerpDamping(8.0f, 0.5f, 0.0f), 8.0f);
  EXPECT_FLOAT_EQ(mh::LerpTowards(0.0f, 8.0f, 0.5f, 1.0f), 4.0f);
  // The remaining distance shrinks by the factor per unit of time: 8 * 0.5^2 = 2 is left, which
  // puts the value at 6.
  EXPECT_FLOAT_EQ(mh::LerpTowards(0.0f, 8.0f, 0.5f, 2.0f), 6.0f);
  EXPECT_FLOAT_EQ(mh::LerpTowards(0.0f, 8.0f, 2.0f, 1.0f), 0.0f);  // 1 - 2 clamped to 0
  // Two half frames equal one whole frame.
  const float twice = mh::LerpTowards(mh::LerpTowards(0.0f, 8.0f, 0.25f, 0.5f), 8.0f, 0.25f, 0.5f);
  // Each half step leaves 0.25^0.5 = 0.5 of the distance, going 0, 4, 6; the whole step leaves
  // 0.25 and also arrives at 6. A plain factor times time would make the result depend on the
  // frame rate.
  EXPECT_FLOAT_EQ(twice, mh::LerpTowards(0.0f, 8.0f, 0.25f, 1.0f));
}

TEST(Interpolation, SmoothStepAndBounce) {
  struct Case {
    float x, min, max, expected;
  };
  // For 2.5 in [2, 4] the fraction is 0.25, and 0.25^2 * (3 - 2 * 0.25) = 0.15625.
  const Case steps[] = {{0, 0, 1, 0},
                        {0.5f, 0, 1, 0.5f},
                        {1, 0, 1, 1},
                        {2, 0, 1, 1},
                        {-1, 0, 1, 0},
                        {3, 2, 4, 0.5f},
                        {2.5f, 2, 4, 0.15625f},
                        // min equal to max: a step there rather than 0 / 0
                        {0.9f, 1, 1, 0},
                        {1, 1, 1, 1},
                        {5, 1, 1, 1}};
  for (const Case& c : steps) {
    EXPECT_NEAR(mh::SmoothStep(c.x, c.min, c.max), c.expected, 1e-6f)
        << c.x << " in [" << c.min << ", " << c.max << "]";
  }
  EXPECT_EQ(mh::Bounce(1.0f), 0.0f);
  // The wave uses 6.28 and not a full turn of 2 pi, so the start is about 0.0032 instead of 0.
  EXPECT_NEAR(mh::Bounce(0.0f), std::abs(std::sin(6.28f)), 1e-7f);
  EXPECT_NEAR(mh::Bounce(0.0f), 0.0032f, 1e-4f);
  // The phase grows with (x + 1)^2, 2.25 at x = 0.5, and the height shrinks with 1 - x, which is
  // why the value at 1 is exactly 0.
  EXPECT_NEAR(mh::Bounce(0.5f), std::abs(std::sin(6.28f * 2.25f) * 0.5f), 1e-6f);
}

TEST(Interpolation, VectorsUseOneFractionOrWorkPerComponent) {
  const glm::vec3 a(0, 10, 350), b(10, 30, 10);
  const glm::vec3 lerp = mh::Lerp(a, b, 0.25f);
  // Lerp has no notion of angles: z goes straight down from 350 to 10, giving 350 - 340 * 0.25 =
  // 265.
  EXPECT_EQ(lerp, glm::vec3(2.5f, 15, 265));
  const glm::vec3 hermite = mh::Hermite(a, b, 0.5f);
  EXPECT_EQ(hermite, glm::vec3(5, 20, 180));
  const glm::vec3 clerp = mh::Clerp(a, b, 0.5f);  // only z wraps
  EXPECT_EQ(clerp, glm::vec3(5, 20, 360));
  // Here the position and both limits are vectors, so each component has its own range.
  const glm::vec2 smooth = mh::SmoothStep(glm::vec2(0.5f, 3), glm::vec2(0, 2), glm::vec2(1, 4));
  EXPECT_EQ(smooth, glm::vec2(0.5f, 0.5f));
  const glm::vec2 bounce = mh::Bounce(glm::vec2(1.0f, 0.5f));
  EXPECT_EQ(bounce.x, 0.0f);
  EXPECT_FLOAT_EQ(bounce.y, mh::Bounce(0.5f));
  const glm::vec2 damped = mh::LerpDamping(glm::vec2(8, -4), 0.5f, 1.0f);
  EXPECT_EQ(damped, glm::vec2(4, -2));
  const glm::vec3 berp = mh::Berp(a, b, 1.0f);
  EXPECT_EQ(berp, b);
  const glm::vec2 sinerp = mh::Sinerp(glm::vec2(0, 0), glm::vec2(10, 20), 1.0f);
  EXPECT_EQ(sinerp, glm::vec2(10, 20));
  const glm::vec2 coserp = mh::Coserp(glm::vec2(0, 0), glm::vec2(10, 20), 1.0f);
  EXPECT_EQ(coserp, glm::vec2(10, 20));
  const glm::vec3 towards = mh::LerpTowards(a, b, 0.5f, 1.0f);
  EXPECT_EQ(towards, glm::vec3(5, 20, 180));
}

TEST(Interpolation, TheLibraryConstantsKeepTheirOwnDigits) {
  EXPECT_EQ(mh::pie, 3.14159f);
  // The float constant has fewer digits than pi at full float precision, so replacing it with the
  // standard one would shift results.
  EXPECT_NE(mh::pie, std::numbers::pi_v<float>);
  EXPECT_EQ(mh::pied, std::numbers::pi);
  // This is about pi / 180, the factor from degrees to radians; Dir2rad below is about 180 / pi
  // and goes the other way.
  EXPECT_EQ(mh::rad2Dir, 0.01745328f);
  EXPECT_EQ(mh::rad2Dird, 0.017453292519943295);
  EXPECT_EQ(mh::Dir2rad, 57.295826f);
  EXPECT_EQ(mh::Dir2radd, 57.29577951308232);
}

}  // namespace
