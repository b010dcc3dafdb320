/*
 * Checks the planar helpers with small figures whose answers can be worked out by hand. Most of
 * the cases sit on boundaries: points on edges, segments that only touch, parallel lines and empty
 * lists. The predicates answer false for such degenerate input, apart from the clockwise test,
 * while the functions that return a coordinate let the division by zero show as a non-finite
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qv/math/QVMathHelper2D.h"

namespace {

namespace mh = qv::QVMathHelper;
using glm::vec2;

TEST(Geometry2D, ClampListIndexWrapsBothWays) {
  struct Case {
    int index, size, expected;
  };
  // Negative indices need more than the % operator, which keeps the sign in C++: -5 % 4 is -1, and
  // adding the size gives the expected 3.
  const Case cases[] = {
      {-1, 4, 3}, {5, 4, 1},  {0, 4, 0}, {4, 4, 0},  {-4, 4, 0}, {-5, 4, 3},
      {-9, 4, 3}, {13, 4, 1}, {2, 1, 0}, {-3, 1, 0}, {7, 0, 0}};  // an empty list: 0 rather than a
                                                                  // division by zero
  for (const Case& c : cases) {
    EXPECT_EQ(mh::ClampListIndex(c.index, c.size), c.expected) << c.index << " of " << c.size;
  }
}

TEST(Geometry2D, SideOfALineAndTriangleOrientation) {
  EXPECT_GT(mh::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {1, 0}, {0.5f, 1}), 0.0f);
  EXPECT_LT(mh::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {1, 0}, {0.5f, -1}), 0.0f);
  EXPECT_EQ(mh::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {1, 0}, {3, 0}), 0.0f);
  // The value is a cross product and not just a sign: 2 * 3 - 0 * 1 = 6, twice the area of the
  // triangle the three points form.
  EXPECT_FLOAT_EQ(mh::IsAPointLeftOfVectorOrOnTheLine({0, 0}, {2, 0}, {1, 3}), 6.0f);

  EXPECT_TRUE(mh::IsTriangleOrientedClockwise({0, 0}, {0, 1}, {1, 0}));
  EXPECT_FALSE(mh::IsTriangleOrientedClockwise({0, 0}, {1, 0}, {0, 1}));
  // The cross product is 0 here, and zero falls on the clockwise side.
  EXPECT_TRUE(mh::IsTriangleOrientedClockwise({0, 0}, {1, 1}, {2, 2}));  // collinear
}

TEST(Geometry2D, PointInTriangleIsStrict) {
  const vec2 a(0, 0), b(4, 0), c(0, 4);
  struct Case {
    vec2 p;
    bool inside;
  };
  // (3.9, 0.05) is just inside the sloping edge, where x + y = 4, since its sum is 3.95.
  const Case cases[] = {{{1, 1}, true},  {{3.9f, 0.05f}, true}, {{2, 0}, false},  // on an edge
                        {{0, 0}, false}, {{3, 3}, false},       {{-1, 1}, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(mh::IsPointInTriangle(a, b, c, k.p), k.inside) << k.p.x << ", " << k.p.y;
    EXPECT_EQ(mh::IsPointInTriangle(a, c, b, k.p), k.inside) << "either winding";
  }
  EXPECT_FALSE(mh::IsPointInTriangle({0, 0}, {1, 1}, {2, 2}, {1, 1}));  // degenerate
}

TEST(Geometry2D, SegmentIntersectionWithAndWithoutEndPoints) {
  struct Case {
    const char* name;
    vec2 a1, a2, b1, b2;
    bool withEnds, withoutEnds;
  };
  // The two flags differ only where the segments touch at an end point of at least one of them.
  // Collinear segments count as not intersecting even when they overlap, because they have no
  // single crossing point.
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
      {"meet at an end point", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, false},
      {"T at the middle of one", {0, 0}, {2, 0}, {1, 0}, {1, 2}, true, false},
      {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 2}, false, false},
      {"lines cross beyond the segments", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, false},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, false},
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mh::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, true), c.withEnds) << c.name;
    EXPECT_EQ(mh::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, false), c.withoutEnds) << c.name;
  }
}

TEST(Geometry2D, LineLineIntersectionPoint) {
  const vec2 p = mh::GetLineLineIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0});
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 1.0f);
  // The lines, not the segments: they meet past both.
  const vec2 q = mh::GetLineLineIntersectionPoint({0, 0}, {1, 0}, {3, 1}, {3, 2});
  EXPECT_FLOAT_EQ(q.x, 3.0f);
  EXPECT_FLOAT_EQ(q.y, 0.0f);
  // Parallel lines have no meeting point and the function has no way to report that, so callers
  // must test the result or rule out parallel lines first.
  EXPECT_FALSE(std::isfinite(mh::GetLineLineIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}).x));
}

TEST(Geometry2D, PointInPolygonCountsCrossingsOfATestSegment) {
  // A concave "C": the notch between y 1 and 3 opens to the right.
  const std::vector<vec2> shape = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}};
  struct Case {
    vec2 p;
    bool inside;
  };
  // (2, 2) lies in the notch, within the bounding box but outside the shape, so a bounding box
  // test would get it wrong.
  const Case cases[] = {{{0.5f, 2}, true}, {{2, 0.5f}, true}, {{2, 2}, false},
                        {{5, 2}, false},   {{-1, 2}, false},  {{2, 3.5f}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(mh::IsPointInPolygon(shape, c.p), c.inside) << c.p.x << ", " << c.p.y;
  }
  EXPECT_FALSE(mh::IsPointInPolygon({}, {0, 0}));
}

TEST(Geometry2D, LinearFunctions) {
  // The line runs through the origin and (2, 4), so at x = 3 it gives 3 * 4 / 2 = 6.
  EXPECT_FLOAT_EQ(mh::LinearFunction2DBasic(3, 2, 4), 6.0f);
  // The line through (1, 1) and (2, 3) has slope 2, so at x = 3 it gives 1 + 2 * 2 = 5.
  EXPECT_FLOAT_EQ(mh::LinearFunction2DFull(3, 1, 1, 2, 3), 5.0f);
  EXPECT_FLOAT_EQ(mh::LinearFunction2DFull(1, 1, 1, 2, 3), 1.0f);
  EXPECT_FALSE(std::isfinite(mh::LinearFunction2DBasic(1, 0, 1)));
}

}  // namespace
