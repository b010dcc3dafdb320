/*
 * Geometry on points, lines, planes and rectangles in space, where larger tests are assembled from
 * smaller ones. ClosestPointsOnTwoLines and PointOnWhichSideOfLineSegment carry the segment
 * crossing test, which in turn serves the rectangle test; the closest-point solver also finds a
 * triangle's centroid. Lines are a point plus a direction, and whether that direction must be of
 * unit length differs by function. Functions returning bool with output references write the
 * outputs on failure too, so the return value has to be checked before using them. No state is
 * shared.
 */
#include "qv/math/QVMathHelper3D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/Random.h"
#include "qv/math/VectorBasics.h"

namespace qv::QVMathHelper {

glm::vec3 RandomPositionInsideBox(glm::vec3 AreaSize) {
  const float x = engine::Random::Range(-AreaSize.x / 2.0f, AreaSize.x / 2.0f);
  const float y = engine::Random::Range(-AreaSize.y / 2.0f, AreaSize.y / 2.0f);
  const float z = engine::Random::Range(-AreaSize.z / 2.0f, AreaSize.z / 2.0f);
  return {x, y, z};
}

glm::vec3 GetMidPosition(glm::vec3 start, glm::vec3 end) {
  return 0.5f * start + 0.5f * end;
}

float DotProduct(glm::vec3 vec1, glm::vec3 vec2) {
  return glm::dot(vec1, vec2);
}

float DistanceFromPointToPlane(glm::vec3 planeNormal, glm::vec3 planePos, glm::vec3 pointPos) {
  return SignedDistancePlanePoint(planeNormal, planePos, pointPos);
}

float SignedDistancePlanePoint(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point) {
  return glm::dot(planeNormal, point - planePoint);
}

glm::vec3 GetRayPlaneIntersectionCoordinate(glm::vec3 planePos, glm::vec3 planeNormal,
                                            glm::vec3 rayStart, glm::vec3 rayDir) {
  // t counts multiples of rayDir: from (0,10,0) along (0,-2,0) to the plane y = 0 it is -10 / -2 =
  // 5. A plane behind the start gives a negative t and still yields a point.
  const float t = glm::dot(planeNormal, planePos - rayStart) / glm::dot(planeNormal, rayDir);
  return rayStart + rayDir * t;
}

bool IsPointBetweenPoints(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 ab = b - a;
  const glm::vec3 ac = c - a;
  // The first test puts c on b's side of a, the second compares squared lengths to spare the
  // roots. c equal to a fails and c equal to b passes. Collinearity isn't checked, so c must
  // already be on the line, as the hit in AreLinePlaneIntersecting is.
  return glm::dot(ab, ac) > 0.0f && glm::dot(ab, ab) >= glm::dot(ac, ac);
}

glm::vec3 GetLinePlaneIntersectionCoordinate(glm::vec3 planeNormal, glm::vec3 planePos,
                                             glm::vec3 linePos1, glm::vec3 linePos2) {
  // The direction runs from linePos2 back to linePos1. That is harmless, because reversing d also
  // reverses the sign of t.
  const glm::vec3 d = Normalise(linePos1 - linePos2);
  const float t = glm::dot(planeNormal, planePos - linePos1) / glm::dot(planeNormal, d);
  return linePos1 + d * t;
}

bool AreLinePlaneIntersecting(glm::vec3 planeNormal, glm::vec3 planePos, glm::vec3 linePos1,
                              glm::vec3 linePos2) {
  const glm::vec3 d = Normalise(linePos1 - linePos2);
  // Turns away lines nearly parallel to the plane before the helper divides by this same dot
  // product.
  if (std::abs(glm::dot(planeNormal, d)) <= 1e-6f) return false;
  const glm::vec3 hit =
      GetLinePlaneIntersectionCoordinate(planeNormal, planePos, linePos1, linePos2);
  return IsPointBetweenPoints(linePos1, linePos2, hit);
}

glm::vec3 AddVectorLength(glm::vec3 vector, float size) {
  const float length = glm::length(vector);
  // For (3,4,0) and size 2 the factor is 7/5, giving (4.2,5.6,0). A negative size shortens, and
  // one below -length reverses the vector.
  return vector * ((length + size) / length);
}

glm::vec3 SetVectorLength(glm::vec3 vector, float size) {
  return Normalise(vector) * size;
}

bool PlanePlaneIntersection(glm::vec3& linePoint, glm::vec3& lineVec, glm::vec3 plane1Normal,
                            glm::vec3 plane1Position, glm::vec3 plane2Normal,
                            glm::vec3 plane2Position) {
  // Not normalised: with unit normals its length is the sine of the angle between the planes. It
  // keeps this value even when the function returns false.
  lineVec = glm::cross(plane1Normal, plane2Normal);
  // Along the second plane, across the line: from plane2Position to the line.
  const glm::vec3 toLine = glm::cross(plane2Normal, lineVec);
  // For unit normals this equals the squared sine of the angle between the planes, so the limit
  // below rejects planes within about 4.4 degrees of parallel.
  const float denominator = glm::dot(plane1Normal, toLine);
  if (std::abs(denominator) > 0.006f) {
    const float t = glm::dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + toLine * t;
    return true;
  }
  linePoint = glm::vec3(0.0f);
  return false;
}

bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec,
                           glm::vec3 planeNormal, glm::vec3 planePoint) {
  const float denominator = glm::dot(lineVec, planeNormal);
  // Zero covers a line lying in the plane as well as one beside it; both return false.
  if (denominator != 0.0f) {
    // t in units of lineVec, so any length of lineVec lands on the plane.
    const float t = glm::dot(planePoint - linePoint, planeNormal) / denominator;
    intersection = linePoint + lineVec * t;
    return true;
  }
  intersection = glm::vec3(0.0f);
  return false;
}

bool LineLineIntersection(glm::vec3& intersection, glm::vec3 linePoint1, glm::vec3 lineVec1,
                          glm::vec3 linePoint2, glm::vec3 lineVec2) {
  const glm::vec3 between = linePoint2 - linePoint1;
  const glm::vec3 cross12 = glm::cross(lineVec1, lineVec2);
  const glm::vec3 cross2 = glm::cross(between, lineVec2);
  // The triple product is zero when both lines share a plane, and crossSquared is zero when they
  // are parallel. Both grow with the lengths of the direction vectors, so the fixed limits are
  // stricter or looser depending on the scale passed in.
  const float coplanarity = glm::dot(between, cross12);
  const float crossSquared = glm::dot(cross12, cross12);
  if (std::abs(coplanarity) < 0.0001f && crossSquared > 0.0001f) {
    intersection = linePoint1 + lineVec1 * (glm::dot(cross2, cross12) / crossSquared);
    return true;
  }
  intersection = glm::vec3(0.0f);
  return false;
}

bool ClosestPointsOnTwoLines(glm::vec3& closestPointLine1, glm::vec3& closestPointLine2,
                             glm::vec3 linePoint1, glm::vec3 lineVec1, glm::vec3 linePoint2,
                             glm::vec3 lineVec2) {
  const float a = glm::dot(lineVec1, lineVec1);
  const float b = glm::dot(lineVec1, lineVec2);
  const float e = glm::dot(lineVec2, lineVec2);
  // Zero for parallel directions or a zero vector. Otherwise the two points are those whose
  // connection is perpendicular to both lines: the x axis and the line through (3,-2,5) along y
  // give (3,0,0) and (3,0,5). Both lines are endless, so callers with segments must check the ends
  // themselves.
  const float d = a * e - b * b;
  if (d != 0.0f) {
    const glm::vec3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineVec1, r);
    const float f = glm::dot(lineVec2, r);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / d);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / d);
    return true;
  }
  closestPointLine1 = glm::vec3(0.0f);
  closestPointLine2 = glm::vec3(0.0f);
  return false;
}

glm::vec3 ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 point) {
  return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

glm::vec3 ProjectPointOnLineSegment(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 point) {
  const glm::vec3 projected =
      ProjectPointOnLine(linePoint1, Normalise(linePoint2 - linePoint1), point);
  // The point is first dropped onto the endless line, then moved to the nearer end if it landed
  // past one.
  switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 1:
      return linePoint1;
    case 2:
      return linePoint2;
    default:
      return projected;
  }
}

int PointOnWhichSideOfLineSegment(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 point) {
  const glm::vec3 line = linePoint2 - linePoint1;
  const glm::vec3 toPoint = point - linePoint1;
  // A point exactly at linePoint1 returns 1, not 0, and so does any point when the segment has
  // zero length. ProjectPointOnLineSegment gets the same position either way, but
  // AreLineSegmentsCrossing doesn't count a meeting at a first end point.
  if (glm::dot(toPoint, line) <= 0.0f) return 1;
  // Compares the full distance from linePoint1, so the result fits points already on the line,
  // which is what the callers here pass.
  return glm::length(toPoint) <= glm::length(line) ? 0 : 2;
}

glm::vec3 ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point) {
  // Steps back along the normal by the signed distance: a point 3 above the plane moves by -3.
  return point + SetVectorLength(planeNormal, -glm::dot(planeNormal, point - planePoint));
}

glm::vec3 ProjectVectorOnPlane(glm::vec3 planeNormal, glm::vec3 vector) {
  return vector - planeNormal * glm::dot(vector, planeNormal);
}

float SignedDotProduct(glm::vec3 vectorA, glm::vec3 vectorB, glm::vec3 normal) {
  // The cross product is vectorA's part across the normal, turned a quarter turn about it, so the
  // sign tells on which side vectorB lies. With normal z, x to y gives +1 and y to x gives -1.
  return glm::dot(glm::cross(normal, vectorA), vectorB);
}

float SignedVectorAngle(glm::vec3 referenceVector, glm::vec3 otherVector, glm::vec3 normal) {
  const float angle = AngleDegrees(referenceVector, otherVector);
  // Zero, as for parallel or opposite vectors, leaves the angle unnegated.
  return SignedDotProduct(referenceVector, otherVector, normal) < 0.0f ? -angle : angle;
}

float AngleVectorPlane(glm::vec3 vector, glm::vec3 normal) {
  // A quarter turn less the angle to the normal, so it is negative for vectors pointing to the
  // side opposite the normal.
  return 1.5707964f - std::acos(glm::dot(vector, normal));
}

float DotProductAngle(glm::vec3 vec1, glm::vec3 vec2) {
  // Rounding can push the dot product of unit vectors slightly past 1, where acos would return
  // NaN.
  return std::acos(std::clamp(glm::dot(vec1, vec2), -1.0f, 1.0f));
}

void PlaneFrom3Points(glm::vec3& planeNormal, glm::vec3& planePoint, glm::vec3 pointA,
                      glm::vec3 pointB, glm::vec3 pointC) {
  // The corner order sets the direction: A, B, C counterclockwise to the viewer gives a normal
  // towards the viewer.
  planeNormal = Normalise(glm::cross(pointB - pointA, pointC - pointA));
  // Two medians meet at the centroid.
  const glm::vec3 middleAB = GetMidPosition(pointA, pointB);
  const glm::vec3 middleAC = GetMidPosition(pointA, pointC);
  glm::vec3 onSecondMedian(0.0f);
  // For (0,0,0), (3,0,0), (0,3,0) the medians meet at (1,1,0). The second output is the same point
  // up to rounding and is dropped.
  ClosestPointsOnTwoLines(planePoint, onSecondMedian, middleAB, pointC - middleAB, middleAC,
                          pointB - middleAC);
}

glm::vec3 NearestPoint(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
  const glm::vec3 direction = Normalise(lineEnd - lineStart);
  return lineStart + direction * glm::dot(point - lineStart, direction);
}

glm::vec3 NearestPointStrict(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
  const glm::vec3 direction = Normalise(lineEnd - lineStart);
  const float along = glm::dot(point - lineStart, direction);
  // Limiting the distance along the line keeps the result on the segment: with length 10, 14
  // becomes 10 and -3 becomes 0.
  return lineStart + direction * std::clamp(along, 0.0f, glm::length(lineEnd - lineStart));
}

bool Approx(float val, float about, float range) {
  return std::abs(val - about) < range;
}

bool Approx(glm::vec3 val, glm::vec3 about, float range) {
  const glm::vec3 d = val - about;
  // Compares squares to avoid a root; a distance of exactly `range` doesn't count.
  return glm::dot(d, d) < range * range;
}

bool IsLineInRectangle(glm::vec3 linePoint1, glm::vec3 linePoint2, glm::vec3 rectA, glm::vec3 rectB,
                       glm::vec3 rectC, glm::vec3 rectD) {
  // Testing the ends first catches a segment wholly inside, which crosses no side. The corners go
  // in as A, C, B, D to match the parameter order.
  if (IsPointInRectangle(linePoint1, rectA, rectC, rectB, rectD) ||
      IsPointInRectangle(linePoint2, rectA, rectC, rectB, rectD)) {
    return true;
  }
  return AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB) ||
         AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC) ||
         AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD) ||
         AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
}

bool IsPointInRectangle(glm::vec3 point, glm::vec3 rectA, glm::vec3 rectC, glm::vec3 rectB,
                        glm::vec3 rectD) {
  const glm::vec3 centre = GetMidPosition(rectA, rectC);
  const glm::vec3 xAxis = Normalise(rectB - rectA);
  const glm::vec3 yAxis = Normalise(rectD - rectA);
  // The distance from the centre line along A-B measures the offset in the A-D direction, hence
  // the comparison with half of A-D, and the other way round for offsetAcrossY. With A (0,0,0), B
  // (4,0,0), C (4,2,0), D (0,2,0) and point (3,1.5,0) the offsets are 0.5 against 1 and 1 against
  // 2: inside. Points on a side count as inside.
  const float offsetAcrossX = glm::distance(point, ProjectPointOnLine(centre, xAxis, point));
  const float offsetAcrossY = glm::distance(point, ProjectPointOnLine(centre, yAxis, point));
  return offsetAcrossX <= glm::length(rectD - rectA) / 2.0f &&
         offsetAcrossY <= glm::length(rectB - rectA) / 2.0f;
}

bool AreLineSegmentsCrossing(glm::vec3 pointA1, glm::vec3 pointA2, glm::vec3 pointB1,
                             glm::vec3 pointB2) {
  glm::vec3 closestA(0.0f);
  glm::vec3 closestB(0.0f);
  // Parallel segments return false here, overlapping ones included. The segments are expected to
  // share a plane, since the gap between the two closest points isn't measured.
  if (!ClosestPointsOnTwoLines(closestA, closestB, pointA1, Normalise(pointA2 - pointA1), pointB1,
                               Normalise(pointB2 - pointB1))) {
    return false;
  }
  return PointOnWhichSideOfLineSegment(pointA1, pointA2, closestA) == 0 &&
         PointOnWhichSideOfLineSegment(pointB1, pointB2, closestB) == 0;
}

}  // namespace qv::QVMathHelper
