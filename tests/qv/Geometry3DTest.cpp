/*
 * Checks the spatial helpers for planes, lines, segments, angles and rectangles on axis-aligned
 * figures with results that can be read off. Functions that can fail return a bool and write their
 * answer through reference parameters, which the tests fill with 9 beforehand so that an untouched
 * output shows up. On failure those outputs are expected to be zero vectors. Helpers without a
 * bool give a non-finite or zero result for input they cannot handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "qv/math/QVMathHelper3D.h"
#include "qv/math/VectorBasics.h"

namespace {

namespace mh = qv::QVMathHelper;
using glm::vec3;

// Compares by distance, so the tolerance bounds the whole error vector and not each component. A
// NaN in the actual value fails the check too, since no comparison with NaN is true.
void ExpectNear(vec3 actual, vec3 expected, float tolerance = 1e-5f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

TEST(Geometry3D, NormaliseTreatsTinyVectorsAsZero) {
  ExpectNear(qv::Normalise({3, 0, 4}), {0.6f, 0, 0.8f});
  // The cut-off lies above a length of 1e-6; such a vector gives zero instead of a unit vector
  // made of rounding noise.
  EXPECT_EQ(qv::Normalise({1e-6f, 0, 0}), vec3(0.0f));
  EXPECT_EQ(qv::Normalise({0, 0, 0}), vec3(0.0f));
}

TEST(Geometry3D, PointsAndPlanes) {
  ExpectNear(mh::GetMidPosition({0, 2, 4}, {2, 4, 8}), {1, 3, 6});
  EXPECT_FLOAT_EQ(mh::DotProduct({1, 2, 3}, {4, 5, 6}), 32.0f);
  const vec3 up(0, 1, 0);
  EXPECT_FLOAT_EQ(mh::DistanceFromPointToPlane(up, {0, 2, 0}, {5, 7, 1}), 5.0f);
  // The sign tells the side: the point is at y = -1 and the plane at y = 2, so it lies 3 behind
  // the normal.
  EXPECT_FLOAT_EQ(mh::SignedDistancePlanePoint(up, {0, 2, 0}, {5, -1, 1}), -3.0f);
  // The ray starts at y = 5 and falls by 2 per unit of its direction, so it meets y = 2 after 1.5
  // units, with x and z unchanged.
  ExpectNear(mh::GetRayPlaneIntersectionCoordinate({0, 2, 0}, up, {1, 5, 1}, {0, -2, 0}),
             {1, 2, 1});
  ExpectNear(mh::ProjectPointOnPlane(up, {0, 2, 0}, {3, 9, 4}), {3, 2, 4});
  ExpectNear(mh::ProjectVectorOnPlane(up, {3, 9, 4}), {3, 0, 4});
  // The second argument is added to the length, 5 + 5 = 10, whereas SetVectorLength below takes
  // the final length.
  ExpectNear(mh::AddVectorLength({3, 0, 4}, 5), {6, 0, 8});
  ExpectNear(mh::SetVectorLength({3, 0, 4}, 10), {6, 0, 8});
  // A zero vector has no direction to extend, and scaling it divides by its length of 0.
  EXPECT_FALSE(std::isfinite(mh::AddVectorLength({0, 0, 0}, 1).x));
}

TEST(Geometry3D, PointBetweenPointsAndLinePlaneCrossing) {
  struct Case {
    vec3 c;
    bool between;
  };
  // The interval is half open: the end point (2, 0, 0) counts as between, the start point does
  // not.
  const Case cases[] = {{{1, 0, 0}, true},
                        {{2, 0, 0}, true},
                        {{0, 0, 0}, false},
                        {{-1, 0, 0}, false},
                        {{3, 0, 0}, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(mh::IsPointBetweenPoints({0, 0, 0}, {2, 0, 0}, k.c), k.between) << k.c.x;
  }
  const vec3 normal(0, 0, 1), origin(0, 0, 0);
  // Both points are above the plane, so the result lies on the extended line;
  // AreLinePlaneIntersecting is the one that limits the answer to the segment.
  ExpectNear(mh::GetLinePlaneIntersectionCoordinate(normal, origin, {1, 1, 2}, {1, 1, 5}),
             {1, 1, 0});
  EXPECT_TRUE(mh::AreLinePlaneIntersecting(normal, origin, {1, 1, 2}, {1, 1, -1}));
  EXPECT_FALSE(mh::AreLinePlaneIntersecting(normal, origin, {1, 1, 2}, {1, 1, 1}));
  EXPECT_FALSE(mh::AreLinePlaneIntersecting(normal, origin, {0, 0, 1}, {5, 0, 1}));  // parallel
}

TEST(Geometry3D, PlanePlaneAndLinePlaneIntersections) {
  vec3 point(9.0f), direction(9.0f);
  ASSERT_TRUE(
      mh::PlanePlaneIntersection(point, direction, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {3, 0, 0}));
  // Only x and z are fixed by the two planes z = 2 and x = 3. The y of the point may be any value
  // along the shared line, so it is not checked.
  EXPECT_FLOAT_EQ(point.z, 2.0f);  // on both planes
  EXPECT_FLOAT_EQ(point.x, 3.0f);
  // The direction is normalised first because its length is not part of what is expected.
  ExpectNear(qv::Normalise(direction), {0, 1, 0});
  EXPECT_FALSE(
      mh::PlanePlaneIntersection(point, direction, {0, 0, 1}, {0, 0, 2}, {0, 0, 1}, {0, 0, 5}));
  EXPECT_EQ(point, vec3(0.0f));

  vec3 hit(9.0f);
  // A direction of any length lands on the plane.
  for (const vec3 lineVec : {vec3(0, 0, -1), vec3(0, 0, -4), vec3(1, 0, -2), vec3(0, 0, 3)}) {
    ASSERT_TRUE(mh::LinePlaneIntersection(hit, {0, 0, 8}, lineVec, {0, 0, 1}, {0, 0, 2}));
    EXPECT_FLOAT_EQ(hit.z, 2.0f) << lineVec.z;
  }
  ExpectNear(hit, {0, 0, 2});
  EXPECT_FALSE(mh::LinePlaneIntersection(hit, {0, 0, 8}, {1, 0, 0}, {0, 0, 1}, {0, 0, 2}));
  EXPECT_EQ(hit, vec3(0.0f));
}

TEST(Geometry3D, LineLineIntersectionAndClosestPoints) {
  vec3 hit(9.0f);
  ASSERT_TRUE(mh::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {0, 3, 0}));
  ExpectNear(hit, {1, 0, 0});
  EXPECT_FALSE(mh::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}));  // skew
  EXPECT_EQ(hit, vec3(0.0f));
  // The directions are parallel, which leaves no single intersection even though the lines share a
  // plane.
  EXPECT_FALSE(mh::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));

  vec3 a(9.0f), b(9.0f);
  // The first line is the x axis and the second runs along y at x = 3, z = 2, so the closest
  // points are 2 apart and the start at y = 5 has no influence.
  ASSERT_TRUE(mh::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {3, 5, 2}, {0, 2, 0}));
  ExpectNear(a, {3, 0, 0});
  ExpectNear(b, {3, 0, 2});
  EXPECT_FALSE(mh::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-3, 0, 0}));
  EXPECT_EQ(a, vec3(0.0f));
  EXPECT_EQ(b, vec3(0.0f));
}

TEST(Geometry3D, ProjectionsOntoLinesAndSegments) {
  ExpectNear(mh::ProjectPointOnLine({0, 1, 0}, {1, 0, 0}, {5, 7, 3}), {5, 1, 0});
  struct Case {
    vec3 point;
    int side;
    vec3 onSegment;
  };
  // Side 0 means on the segment, 1 before its start and 2 past its end. The start itself gives 1,
  // which does no harm to the projection, as clamping to the start yields the same point.
  const Case cases[] = {{{1, 5, 0}, 0, {1, 0, 0}},
                        {{-1, 5, 0}, 1, {0, 0, 0}},
                        {{0, 5, 0}, 1, {0, 0, 0}},  // level with the start counts as before it
                        {{2, 5, 0}, 0, {2, 0, 0}},
                        {{3, 5, 0}, 2, {2, 0, 0}}};
  for (const Case& c : cases) {
    const vec3 projected = mh::ProjectPointOnLine({0, 0, 0}, {1, 0, 0}, c.point);
    EXPECT_EQ(mh::PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, projected), c.side)
        << c.point.x;
    ExpectNear(mh::ProjectPointOnLineSegment({0, 0, 0}, {2, 0, 0}, c.point), c.onSegment);
  }
  // NearestPoint works on the endless line and passes the end at x = 2; the Strict form stops
  // there.
  ExpectNear(mh::NearestPoint({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), {5, 0, 0});
  ExpectNear(mh::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), {2, 0, 0});
  ExpectNear(mh::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {-5, 1, 0}), {0, 0, 0});
  ExpectNear(mh::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {1.5f, 1, 0}), {1.5f, 0, 0});
}

TEST(Geometry3D, AnglesAndSignedProducts) {
  const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // Positive means the second vector is counter-clockwise from the first when the normal points at
  // the viewer, so swapping the two flips the sign.
  EXPECT_FLOAT_EQ(mh::SignedDotProduct(x, y, z), 1.0f);
  EXPECT_FLOAT_EQ(mh::SignedDotProduct(y, x, z), -1.0f);
  // SignedVectorAngle answers in degrees, while AngleVectorPlane and DotProductAngle below answer
  // in radians.
  EXPECT_NEAR(mh::SignedVectorAngle(x, y, z), 90.0f, 1e-4f);
  EXPECT_NEAR(mh::SignedVectorAngle(y, x, z), -90.0f, 1e-4f);
  EXPECT_NEAR(mh::SignedVectorAngle(x, {2, 2, 0}, z), 45.0f, 1e-4f);
  EXPECT_EQ(mh::SignedVectorAngle(x, {0, 0, 0}, z), 0.0f);
  EXPECT_NEAR(mh::AngleVectorPlane(x, z), 0.0f, 1e-6f);  // lies in the plane
  EXPECT_NEAR(mh::AngleVectorPlane(z, z), 1.5707964f, 1e-6f);
  EXPECT_NEAR(mh::DotProductAngle(x, y), 1.5707964f, 1e-6f);
  // The factor rounds to the next float above 1, which pushes the dot product outside the range
  // acos accepts.
  EXPECT_NEAR(mh::DotProductAngle(x, x * 1.0000001f), 0.0f, 1e-3f);  // clamped, not NaN
}

TEST(Geometry3D, PlaneFromThreePointsGivesTheNormalAndTheCentroid) {
  vec3 normal(9.0f), point(9.0f);
  mh::PlaneFrom3Points(normal, point, {0, 0, 1}, {3, 0, 1}, {0, 3, 1});
  ExpectNear(normal, {0, 0, 1});
  ExpectNear(point, {1, 1, 1});
  // Swapping the last two points reverses the winding and with it the normal, but not the
  // centroid.
  mh::PlaneFrom3Points(normal, point, {0, 0, 1}, {0, 3, 1}, {3, 0, 1});
  ExpectNear(normal, {0, 0, -1});
}

TEST(Geometry3D, ApproxIsStrict) {
  EXPECT_TRUE(mh::Approx(1.0f, 1.05f, 0.1f));
  EXPECT_FALSE(mh::Approx(1.0f, 1.5f, 0.5f));
  EXPECT_TRUE(mh::Approx(vec3(1, 1, 1), vec3(1.1f, 1, 1), 0.2f));
  // The distance is exactly 5 (a 3-4-5 triangle), and a difference equal to the tolerance is not
  // close enough.
  EXPECT_FALSE(mh::Approx(vec3(0, 0, 0), vec3(3, 4, 0), 5.0f));
}

TEST(Geometry3D, RectanglesAndSegmentCrossings) {
  // The square A(0,0) B(4,0) C(4,2) D(0,2), in order.
  const vec3 A(0, 0, 0), B(4, 0, 0), C(4, 2, 0), D(0, 2, 0);
  struct PointCase {
    vec3 p;
    bool inside;
  };
  const PointCase points[] = {{{2, 1, 0}, true},
                              {{4, 2, 0}, true},
                              {{4.1f, 1, 0}, false},
                              {{2, -0.1f, 0}, false},
                              {{3.9f, 1.9f, 0}, true}};
  for (const PointCase& c : points) {
    // The corners go in as A, C, B, D, with the diagonal pair first, whereas IsLineInRectangle
    // below takes them in order around the edge.
    EXPECT_EQ(mh::IsPointInRectangle(c.p, A, C, B, D), c.inside) << c.p.x << ", " << c.p.y;
  }
  struct LineCase {
    vec3 from, to;
    bool crossing, touchesRectangle;
  };
  // The first line has both ends outside, so testing the end points alone would miss it. The last
  // cuts the left side at (0, 1) and the bottom at (0.5, 0).
  const LineCase lines[] = {
      {{-1, 1, 0}, {5, 1, 0}, true, true},   // through, both ends outside
      {{1, 1, 0}, {9, 9, 0}, true, true},    // from inside
      {{5, 0, 0}, {5, 2, 0}, false, false},  // beside it
      {{-1, 3, 0}, {1, -1, 0}, true, true},  // across a corner
  };
  for (const LineCase& c : lines) {
    EXPECT_EQ(mh::IsLineInRectangle(c.from, c.to, A, B, C, D), c.touchesRectangle) << c.from.x;
    EXPECT_EQ(mh::AreLineSegmentsCrossing(c.from, c.to, A, B) ||
                  mh::AreLineSegmentsCrossing(c.from, c.to, B, C) ||
                  mh::AreLineSegmentsCrossing(c.from, c.to, C, D) ||
                  mh::AreLineSegmentsCrossing(c.from, c.to, D, A),
              c.crossing)
        << c.from.x;
  }
  EXPECT_FALSE(mh::AreLineSegmentsCrossing({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}));
}

}  // namespace
