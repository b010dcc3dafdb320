#pragma once

#include <glm/vec2.hpp>
#include <vector>

// Tests on points, triangles, segments and polygons in the plane.
namespace qv::QVMathHelper {

// (a.x - p.x)(b.y - p.y) - (a.y - p.y)(b.x - p.x): positive when p is left of a -> b.
float IsAPointLeftOfVectorOrOnTheLine(glm::vec2 a, glm::vec2 b, glm::vec2 p);
// The index wrapped into [0, listSize), negative indices counting from the end. An empty list
// (listSize 0) has no index to give: 0.
int ClampListIndex(int index, int listSize);
// Collinear points count as clockwise.
bool IsTriangleOrientedClockwise(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3);
// Strictly inside: points on an edge are outside; a degenerate triangle contains nothing.
bool IsPointInTriangle(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p);
// Whether segment l1 crosses segment l2; parallel segments never do. Touching at an end point
// counts only with shouldIncludeEndPoints.
bool AreLinesIntersecting(glm::vec2 l1_p1, glm::vec2 l1_p2, glm::vec2 l2_p1, glm::vec2 l2_p2,
                          bool shouldIncludeEndPoints);
// Where the lines through the two segments meet (non-finite for parallel lines).
glm::vec2 GetLineLineIntersectionPoint(glm::vec2 l1_p1, glm::vec2 l1_p2, glm::vec2 l2_p1,
                                       glm::vec2 l2_p2);
// Even-odd test against a segment running from the point to the right of the polygon. An
// empty polygon contains nothing.
bool IsPointInPolygon(const std::vector<glm::vec2>& polygonPoints, glm::vec2 point);
// y of the line through the origin and Q at x: x * Qy / Qx.
float LinearFunction2DBasic(float x, float Qx, float Qy);
// y of the line through P and Q at x.
float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy);

}  // namespace qv::QVMathHelper
