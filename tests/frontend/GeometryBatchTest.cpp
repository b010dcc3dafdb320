/*
 * Checks the vertices and indices that the shape batch produces, without drawing anything. Small
 * area helpers give an independent measure of an outline, against which the triangulation is
 * compared. The remaining tests read the batch's vertices back to check the soft rim, the bounds
 * of rounded rectangles, and that shapes with nothing to show leave the batch empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/GeometryBatch.h"

namespace {

using engine::GeometryBatch;

// Half the absolute cross product of two edges, so the result does not depend on the winding.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Ten points 36 degrees apart, alternating between the two radii, so the five inner points are
// reflex corners that a simple triangle fan could get wrong.
std::vector<glm::vec2> Star(float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int k = 0; k < 10; ++k) {
    const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 5.0f;
    const float r = k % 2 == 0 ? outer : inner;
    points.emplace_back(std::cos(a) * r, std::sin(a) * r);
  }
  return points;
}

float PolygonArea(const std::vector<glm::vec2>& p) {
  float a = 0.0f;
  // j trails i by one and starts at the last point, so the first round handles the closing edge.
  // The signed sum is made positive at the end, which lets both windings share this helper.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    a += p[j].x * p[i].y - p[i].x * p[j].y;
  }
  return std::abs(a) * 0.5f;
}

// Ear clipping must cover a concave outline exactly: n - 2 triangles whose areas add up to the
// polygon's, in either winding.
TEST(GeometryBatch, TriangulatesConcaveOutlinesExactlyInEitherWinding) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> points;
  };
  std::vector<Case> cases = {
      {"star", Star(10.0f, 4.0f)},
      {"arrow", {{0, 0}, {4, 3}, {2, 3}, {2, 8}, {-2, 8}, {-2, 3}, {-4, 3}}},
      {"square", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
  };
  // Each case is copied because the second pass reverses its points in place.
  for (Case c : cases) {
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) std::reverse(c.points.begin(), c.points.end());
      std::vector<int> indices;
      GeometryBatch::Triangulate(c.points, indices);
      // The star's 10 points need 8 triangles, so 24 indices; the arrow's 7 need 5, so 15.
      ASSERT_EQ(indices.size(), (c.points.size() - 2) * 3) << c.name;
      float sum = 0.0f;
      for (std::size_t i = 0; i < indices.size(); i += 3) {
        sum += TriangleArea(c.points[static_cast<std::size_t>(indices[i])],
                            c.points[static_cast<std::size_t>(indices[i + 1])],
                            c.points[static_cast<std::size_t>(indices[i + 2])]);
      }
      // The count alone would miss overlaps or triangles outside the outline; those make the sum
      // too large. The arrow, for example, must total 32: 12 for the head and 20 for the shaft.
      EXPECT_NEAR(sum, PolygonArea(c.points), 1e-3f) << c.name << " pass " << pass;
    }
  }
}

// The rim fades from the fill colour to transparent one pixel outside the outline.
TEST(GeometryBatch, ShapesGetAFeatheredRimOutsideTheirOutline) {
  GeometryBatch batch;
  batch.AddDisc({50.0f, 50.0f}, 20.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  float innerMax = 0.0f;
  float outerMin = 1e9f;
  for (const auto& v : batch.Vertices()) {
    const float d = std::hypot(v.position.x - 50.0f, v.position.y - 50.0f);
    if (v.color.a == 255) innerMax = std::max(innerMax, d);
    if (v.color.a == 0) outerMin = std::min(outerMin, d);
    // Transparent vertices keep the fill's red too, so only alpha changes across the rim and the
    // edge does not darken.
    EXPECT_EQ(v.color.r, 255);
  }
  // For radius 20 the opaque part ends at 19.5 and the fade reaches zero at 20.5, so the one-pixel
  // rim straddles the edge.
  EXPECT_NEAR(innerMax, 19.5f, 0.01f);
  EXPECT_NEAR(outerMin, 20.5f, 0.01f);
}

TEST(GeometryBatch, DegenerateAndInvisibleShapesAddNothing) {
  GeometryBatch batch;
  // Three points on one line enclose no area. The shapes below add a zero radius, a zero alpha and
  // a zero length.
  const glm::vec2 line[3] = {{0, 0}, {1, 1}, {2, 2}};
  batch.AddPolygon(line, glm::vec4(1.0f));
  batch.AddDisc({0, 0}, 0.0f, glm::vec4(1.0f));
  batch.AddDisc({0, 0}, 5.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  batch.AddLine({3, 3}, {3, 3}, 2.0f, glm::vec4(1.0f));
  EXPECT_TRUE(batch.Empty());
}

// A pill (corner radius half its short side) at fractional positions stays inside its
// rectangle and its rim: whole-pixel rounding must not push the corner arcs outward.
TEST(GeometryBatch, PillsStayInsideTheirRectangleAtAnyOffset) {
  for (float offset : {0.0f, 0.3f, 0.5f, 0.6f, 0.9f}) {
    // Whole, odd and fractional heights give corner radii such as 10, 10.5 and 10.3, which round
    // differently at each offset.
    for (float height : {20.0f, 21.0f, 20.6f, 31.4f}) {
      GeometryBatch batch;
      const glm::vec2 topLeft{10.0f + offset, 5.0f + offset};
      const glm::vec2 size{80.0f, height};
      batch.AddRoundedRect(topLeft, size, height * 0.5f, glm::vec4(1.0f));
      const float slack = GeometryBatch::kFeather + 1.0f;  // the rim plus whole-pixel rounding
      for (const auto& v : batch.Vertices()) {
        ASSERT_GE(v.position.x, topLeft.x - slack) << offset << " " << height;
        ASSERT_LE(v.position.x, topLeft.x + size.x + slack) << offset << " " << height;
        ASSERT_GE(v.position.y, topLeft.y - slack) << offset << " " << height;
        ASSERT_LE(v.position.y, topLeft.y + size.y + slack) << offset << " " << height;
      }
    }
  }
}

}  // namespace
