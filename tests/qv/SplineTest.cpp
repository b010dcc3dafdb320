/*
 * Checks a cubic equation solver, then a spline through 2D control points and the places where a
 * line crosses it. A parameter from 0 to 1 covers the whole spline, shared equally among its
 * segments; n control points make n - 3 segments, and the first and last points only shape the
 * curve. Crossings come back as such parameters, so they can be fed to GetPointOnSpline to see
 * that the point lies on the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "qv/math/QVMathHelperSpline.h"

namespace {

namespace mh = qv::QVMathHelper;
using glm::vec2;

TEST(SolveCubic, RootCountsAndRootsForEachKindOfCubic) {
  struct Case {
    const char* name;
    float a, b, c, d;
    int nRoots;
    float x1, x2, x3;  // NaN where no root is given
  };
  const float nan = std::nanf("");
  // Each root is checked in its own slot, so the order counts: x^3 - 6x^2 + 11x - 6 has the roots
  // 1, 2 and 3 and must give them as 3, 1, 2. Repeated roots fill all three slots and count as 3.
  const Case cases[] = {
      {"three distinct roots, in the solver's order", 1, -6, 11, -6, 3, 3, 1, 2},
      {"three roots with a leading factor", 2, -12, 22, -12, 3, 3, 1, 2},
      {"one real root", 1, 0, 0, -8, 1, 2, nan, nan},
      {"one negative real root", 1, 0, 1, 10, 1, -2, nan, nan},
      // (x + 2)(x - 1)^2: the double root is 1, not S - s = -1.
      {"a double root (discriminant exactly 0)", 1, 0, -3, 2, 3, -2, 1, 1},
      {"a double root shifted", 1, -3, 0, 4, 3, -1, 2, 2},
      {"a triple root", 1, 0, 0, 0, 3, 0, 0, 0},
      {"a shifted triple root", 1, -3, 3, -1, 3, 1, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    int nRoots = -1;
    float x1 = 0, x2 = 0, x3 = 0;
    mh::SolveCubic(nRoots, x1, x2, x3, k.a, k.b, k.c, k.d);
    EXPECT_EQ(nRoots, k.nRoots);
    const float got[] = {x1, x2, x3};
    const float want[] = {k.x1, k.x2, k.x3};
    for (int i = 0; i < 3; ++i) {
      // NaN is near nothing, itself included, so a slot without a root needs a check of its own.
      if (std::isnan(want[i])) {
        EXPECT_TRUE(std::isnan(got[i])) << "root " << i + 1;
      } else {
        EXPECT_NEAR(got[i], want[i], 1e-3f) << "root " << i + 1;
      }
    }
  }
}

TEST(SolveCubic, ANonCubicGivesNonFiniteRootsWithoutFailing) {
  int nRoots = -1;
  float x1 = 0, x2 = 0, x3 = 0;
  // With a = 0 this is x^2 - 3x + 2, whose roots 1 and 2 are not found. The count is not checked
  // here; the non-finite roots are the sign that the input was no cubic.
  mh::SolveCubic(nRoots, x1, x2, x3, 0, 1, -3, 2);
  EXPECT_FALSE(std::isfinite(x1));
  EXPECT_FALSE(std::isfinite(x2));
  EXPECT_FALSE(std::isfinite(x3));
}

TEST(SolveCubic, CubeRootKeepsTheSign) {
  EXPECT_NEAR(mh::CubeRoot(27), 3.0f, 1e-5f);
  EXPECT_NEAR(mh::CubeRoot(-27), -3.0f, 1e-5f);
  EXPECT_EQ(mh::CubeRoot(0), 0.0f);
  EXPECT_EQ(mh::CubeRoot(1), 1.0f);
}

const std::vector<vec2> kFour = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};

void ExpectNear(vec2 a, vec2 b) {
  EXPECT_LT(glm::distance(a, b), 1e-5f) << a.x << ", " << a.y << " vs " << b.x << ", " << b.y;
}

TEST(Spline, PassesThroughTheInnerControlPoints) {
  ExpectNear(mh::GetPointOnSpline(0, kFour), kFour[1]);
  ExpectNear(mh::GetPointOnSpline(1, kFour), kFour[2]);
  // The weights half-way along are -1, 9, 9, -1 over 16: x = (0 + 9 + 27 - 4) / 16 = 2 and y = (18
  // + 18) / 16 = 2.25.
  ExpectNear(mh::GetPointOnSpline(0.5f, kFour), {2.0f, 2.25f});
  const std::vector<vec2> six = {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}};
  ExpectNear(mh::GetPointOnSpline(0, six), six[1]);
  ExpectNear(mh::GetPointOnSpline(1.0f / 3.0f, six), six[2]);
  ExpectNear(mh::GetPointOnSpline(2.0f / 3.0f, six), six[3]);
  ExpectNear(mh::GetPointOnSpline(1, six), six[4]);
}

TEST(Spline, TooFewPointsGiveTheOriginAndOutOfRangePercentagesStayOnTheEndSegments) {
  EXPECT_EQ(mh::GetPointOnSpline(0.5f, {{1, 1}, {2, 2}, {3, 3}}), vec2(0.0f));
  EXPECT_EQ(mh::GetPointOnSpline(0.5f, {}), vec2(0.0f));
  // Evenly spaced points on a line: the curve is that line, and it runs on past the ends.
  const std::vector<vec2> line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  ExpectNear(mh::GetPointOnSpline(-0.5f, line), {0.5f, 0});
  ExpectNear(mh::GetPointOnSpline(1.5f, line), {2.5f, 0});
}

TEST(Spline, LineCrossingsAreParametersAlongTheWholeSpline) {
  // x along the one segment is -u^3 + 1.5u^2 + 1.5u + 1: x = 2 at u = 0.5 (its other roots, 2
  // and -1, lie off the segment).
  const std::vector<float> middle = mh::GetLineSplineIntersections({{2, -5}, {2, 5}}, kFour);
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_NEAR(middle[0], 0.5f, 1e-4f);

  // Over two segments, x = 3 lies in the second: a parameter past 0.5.
  const std::vector<vec2> five = {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}};
  const std::vector<float> second = mh::GetLineSplineIntersections({{3, -1}, {3, 1}}, five);
  ASSERT_EQ(second.size(), 1u);
  // The second segment runs from x = 2 to x = 4 and reaches 3 at its middle, so the parameter is
  // (1 + 0.5) / 2 = 0.75.
  EXPECT_GT(second[0], 0.5f);
  EXPECT_LT(second[0], 1.0f);
  EXPECT_NEAR(mh::GetPointOnSpline(second[0], five).x, 3.0f, 1e-3f);

  // A slanted line through the arc crosses it twice.
  const std::vector<float> slanted = mh::GetLineSplineIntersections({{0, 2.1f}, {10, 2.2f}}, kFour);
  // The arc climbs from y = 2 to 2.25 and falls back to 2, so a line at about 2.12 meets it once
  // on the way up and once on the way down.
  ASSERT_EQ(slanted.size(), 2u);
  for (const float t : slanted) {
    const vec2 p = mh::GetPointOnSpline(t, kFour);
    EXPECT_NEAR(p.y, 2.1f + p.x * 0.01f, 1e-3f) << t;
  }

  EXPECT_TRUE(mh::GetLineSplineIntersections({{9, -5}, {9, 5}}, kFour).empty());  // misses
  // Two control points make no segment and a single point makes no line; both give an empty list.
  EXPECT_TRUE(mh::GetLineSplineIntersections({{2, -5}, {2, 5}}, {{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(mh::GetLineSplineIntersections({{2, -5}}, kFour).empty());
}

}  // namespace
