#pragma once

#include <glm/vec2.hpp>
#include <vector>

// A Catmull-Rom spline through control points in the plane, its crossings with a line, and the
// cubic solver behind them.
namespace qv::QVMathHelper {

// The point at `percentage` (0 to 1) along the spline; (0, 0) with fewer than 4 control points.
// Outside 0 to 1 it continues the first or the last segment's curve.
glm::vec2 GetPointOnSpline(float percentage, const std::vector<glm::vec2>& cPoints);
// Parameters (0 to 1 along the whole spline) where the line through linePoints[0] and
// linePoints[1] crosses it, segment by segment in the solver's root order; a double root comes
// twice. Empty with fewer than two line points or four control points.
std::vector<float> GetLineSplineIntersections(const std::vector<glm::vec2>& linePoints,
                                              const std::vector<glm::vec2>& cPoints);
// Real roots of a x^3 + b x^2 + c x + d = 0 (a != 0): three (x1, x2, x3, repeated roots
// repeated) or one (x1; x2 and x3 NaN).
void SolveCubic(int& nRoots, float& x1, float& x2, float& x3, float a, float b, float c, float d);
// d^0.33333334 for d >= 0, -(-d)^0.33333334 otherwise.
float CubeRoot(float d);

}  // namespace qv::QVMathHelper
