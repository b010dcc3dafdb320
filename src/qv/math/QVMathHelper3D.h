#pragma once

#include <glm/vec3.hpp>

// Points, lines and planes in space. Plane normals are taken to be of unit length; functions
// that divide without a check (noted) give non-finite values for the degenerate case.
namespace qv::QVMathHelper {

// Each coordinate uniformly random in [-size/2, +size/2], drawn x, then y, then z.
glm::vec3 RandomPositionInsideBox(glm::vec3 AreaSize);
glm::vec3 GetMidPosition(glm::vec3 start, glm::vec3 end);
float DotProduct(glm::vec3 vec1, glm::vec3 vec2);
// Signed distance of the point from the plane.
float DistanceFromPointToPlane(glm::vec3 planeNormal, glm::vec3 planePos, glm::vec3 pointPos);
float SignedDistancePlanePoint(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point);
// No check for a ray parallel to the plane.
glm::vec3 GetRayPlaneIntersectionCoordinate(glm::vec3 planePos, glm::vec3 planeNormal,
                                            glm::vec3 rayStart, glm::vec3 rayDir);
// c lies on the segment a -> b (on its side of a and no farther than b).
bool IsPointBetweenPoints(glm::vec3 a, glm::vec3 b, glm::vec3 c);
// No check for a line parallel to the plane.
glm::vec3 GetLinePlaneIntersectionCoordinate(glm::vec3 planeNormal, glm::vec3 planePos,
                                             glm::vec3 linePos1, glm::vec3 linePos2);
// The segment linePos1 -> linePos2 crosses the plane.
bool AreLinePlaneIntersecting(glm::vec3 planeNormal, glm::vec3 planePos, glm::vec3 linePos1,
                              glm::vec3 linePos2);
// Longer by `size` (no check for the zero vector).
glm::vec3 AddVectorLength(glm::vec3 vector, float size);
glm::vec3 SetVectorLength(glm::vec3 vector, float size);

// The line where two planes meet; false (and zero outputs for the point) when nearly parallel.
bool PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec, glm::vec3 plane1Normal,
                            glm::vec3 plane1Position, glm::vec3 plane2Normal,
                            glm::vec3 plane2Position);
// Where a line (point and direction of any length) meets a plane; false and zero if parallel.
bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                           glm::vec3 planeNormal, glm::vec3 planePoint);
// Where two coplanar, non-parallel lines meet; false and zero otherwise.
bool LineLineIntersection(glm::vec3& intersection, glm::vec3 linePoint1, glm::vec3 lineVec1,
                          glm::vec3 linePoint2, glm::vec3 lineVec2);
// The nearest points of two lines; false and zeros for parallel lines.
bool ClosestPointsOnTwoLines(glm::vec3& closestPointLine1, glm::vec3& closestPointLine2,
                             glm::vec3 linePoint1, glm::vec3 lineVec1, glm::vec3 linePoint2,
                             glm::vec3 lineVec2);
// `lineVec` of unit length.
glm::vec3 ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 point);
// The nearest point of the segment.
glm::vec3 ProjectPointOnLineSegment(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 point);
// 0 when the point's projection lies on the segment, 1 before linePoint1, 2 past linePoint2.
int PointOnWhichSideOfLineSegment(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 point);
glm::vec3 ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point);
glm::vec3 ProjectVectorOnPlane(glm::vec3 planeNormal, glm::vec3 vector);
float SignedDotProduct(glm::vec3 vectorA, glm::vec3 vectorB, glm::vec3 normal);
// Degrees, negative when `otherVector` lies clockwise of the reference about `normal`.
float SignedVectorAngle(glm::vec3 referenceVector, glm::vec3 otherVector, glm::vec3 normal);
// Radians between the vector and the plane (unit vectors).
float AngleVectorPlane(glm::vec3 vector, glm::vec3 normal);
// Radians between two unit vectors.
float DotProductAngle(glm::vec3 vec1, glm::vec3 vec2);
// The plane of a triangle: its normal and its centroid.
void PlaneFrom3Points(glm::vec3& planeNormal, glm::vec3& planePoint, glm::vec3 pointA,
                      glm::vec3 pointB, glm::vec3 pointC);
// The nearest point of the line through both points.
glm::vec3 NearestPoint(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);
// The nearest point of the segment.
glm::vec3 NearestPointStrict(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);
bool Approx(float val, float about, float range);
bool Approx(glm::vec3 val, glm::vec3 about, float range);
// The segment has an end inside the rectangle ABCD or crosses one of its sides.
bool IsLineInRectangle(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 rectA, glm::vec3 rectB,
                       glm::vec3 rectC, glm::vec3 rectD);
// The point lies in the rectangle with corners A, B, C, D in order (note the argument order).
bool IsPointInRectangle(glm::vec3 point, glm::vec3 rectA, glm::vec3 rectC, glm::vec3 rectB,
                        glm::vec3 rectD);
bool AreLineSegmentsCrossing(glm::vec3 pointA1, glm::vec3 pointA2, glm::vec3 pointB1,
                             glm::vec3 pointB2);

}  // namespace qv::QVMathHelper
