/*
 * Plane geometry built mostly on 2D cross products, whose sign gives the side or turning direction
 * and whose ratios give positions along a line. IsPointInPolygon combines two of the other
 * functions, wrapping indices with ClampListIndex and counting edge hits with
 * AreLinesIntersecting. The functions keep no state.
 */
#include "qv/math/QVMathHelper2D.h"

namespace qv::QVMathHelper {

float IsAPointLeftOfVectorOrOnTheLine(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

int ClampListIndex(int index, int listSize) {
  if (listSize == 0) return 0;
  // The inner remainder keeps the sign of the index, so the size is added before the second one:
  // -1 in a list of 5 gives -1, then 4, then 4.
  return ((index % listSize) + listSize) % listSize;
}

bool IsTriangleOrientedClockwise(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
  // Twice the signed area: (0,0), (1,0), (0,1) gives 1, which is counterclockwise.
  const float determinant =
      p1.x * p2.y + p1.y * p3.x + p2.x * p3.y - p1.x * p3.y - p2.y * p3.x - p1.y * p2.x;
  return determinant <= 0.0f;
}

bool IsPointInTriangle(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p) {
  // a, b and c are the barycentric weights of p for the three corners. A zero denominator makes
  // weights infinite or NaN, and those fail the range test below.
  const float denominator = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
  const float a = ((p2.y - p3.y) * (p.x - p3.x) + (p3.x - p2.x) * (p.y - p3.y)) / denominator;
  const float b = ((p3.y - p1.y) * (p.x - p3.x) + (p1.x - p3.x) * (p.y - p3.y)) / denominator;
  const float c = 1.0f - a - b;
  auto strictlyInside = [](float w) { return w > 0.0f && w < 1.0f; };
  return strictlyInside(a) && strictlyInside(b) && strictlyInside(c);
}

bool AreLinesIntersecting(glm::vec2 l1_p1, glm::vec2 l1_p2, glm::vec2 l2_p1, glm::vec2 l2_p2,
                          bool shouldIncludeEndPoints) {
  const float denominator =
      (l1_p2.x - l1_p1.x) * (l2_p2.y - l2_p1.y) - (l1_p2.y - l1_p1.y) * (l2_p2.x - l2_p1.x);
  // Also the exit for overlapping segments on one line and for a segment of zero length.
  if (denominator == 0.0f) return false;
  // u is the fraction of the way along l2 and v the fraction along l1; the segments meet when both
  // fall in the unit range.
  const float u =
      ((l1_p2.x - l1_p1.x) * (l1_p1.y - l2_p1.y) - (l1_p2.y - l1_p1.y) * (l1_p1.x - l2_p1.x)) /
      denominator;
  const float v =
      ((l1_p1.y - l2_p1.y) * (l2_p2.x - l2_p1.x) - (l1_p1.x - l2_p1.x) * (l2_p2.y - l2_p1.y)) /
      denominator;
  if (shouldIncludeEndPoints) return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
  return u > 0.0f && u < 1.0f && v > 0.0f && v < 1.0f;
}

glm::vec2 GetLineLineIntersectionPoint(glm::vec2 l1_p1, glm::vec2 l1_p2, glm::vec2 l2_p1,
                                       glm::vec2 l2_p2) {
  const float t =
      ((l1_p1.y - l2_p1.y) * (l2_p2.x - l2_p1.x) - (l1_p1.x - l2_p1.x) * (l2_p2.y - l2_p1.y)) /
      ((l1_p2.x - l1_p1.x) * (l2_p2.y - l2_p1.y) - (l1_p2.y - l1_p1.y) * (l2_p2.x - l2_p1.x));
  // t isn't limited to the unit range, so the point may lie beyond either segment.
  return l1_p1 + (l1_p2 - l1_p1) * t;
}

bool IsPointInPolygon(const std::vector<glm::vec2>& polygonPoints, glm::vec2 point) {
  if (polygonPoints.empty()) return false;
  glm::vec2 rightmost = polygonPoints[0];
  for (const glm::vec2& p : polygonPoints) {
    if (p.x > rightmost.x) rightmost = p;
  }
  // Beyond the largest x, so this end of the test segment is outside whatever the polygon's shape.
  const glm::vec2 outside(rightmost.x + 10.0f, rightmost.y);
  const int n = static_cast<int>(polygonPoints.size());
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 from = polygonPoints[static_cast<std::size_t>(i)];
    const glm::vec2 to = polygonPoints[static_cast<std::size_t>(ClampListIndex(i + 1, n))];
    if (AreLinesIntersecting(from, to, point, outside, true)) ++crossings;
  }
  // Each crossing switches between inside and outside. For the square (0,0), (4,0), (4,4), (0,4)
  // and the point (1,1), the segment to (14,0) hits just the right side: one crossing, inside.
  return crossings % 2 == 1;
}

float LinearFunction2DBasic(float x, float Qx, float Qy) {
  return x * Qy / Qx;
}

float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy) {
  return Py + (x - Px) * (Qy - Py) / (Qx - Px);
}

}  // namespace qv::QVMathHelper
