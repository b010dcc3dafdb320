/*
 * Evaluates a spline made of cubic pieces and finds where a straight line meets it. Each run of
 * four neighbouring control points gives one segment, drawn from the second point to the third.
 * The intersection search puts each segment's polynomial into the line equation, hands the
 * resulting cubic to SolveCubic and maps the roots back to the whole spline.
 */
#include "qv/math/QVMathHelperSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::QVMathHelper {

glm::vec2 GetPointOnSpline(float percentage, const std::vector<glm::vec2>& cPoints) {
  const int n = static_cast<int>(cPoints.size());
  if (n < 4) return glm::vec2(0.0f);
  const float t = static_cast<float>(n - 3) * percentage;
  // The clamp keeps percentage 1 in the last segment. With 6 points there are 3 segments: 0.5
  // gives t = 1.5, so i = 1 and u = 0.5, while 1 gives t = 3, held at i = 2 with u = 1.
  const int i = std::clamp(static_cast<int>(std::floor(t)), 0, n - 4);
  const float u = t - static_cast<float>(i);
  const auto at = [&](int k) { return cPoints[static_cast<std::size_t>(i + k)]; };
  const glm::vec2 p0 = at(0), p1 = at(1), p2 = at(2), p3 = at(3);
  return 0.5f * ((-p0 + 3.0f * p1 - 3.0f * p2 + p3) * (u * u * u) +
                 (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) + (p2 - p0) * u + 2.0f * p1);
}

std::vector<float> GetLineSplineIntersections(const std::vector<glm::vec2>& linePoints,
                                              const std::vector<glm::vec2>& cPoints) {
  std::vector<float> found;
  const int n = static_cast<int>(cPoints.size());
  if (n < 4 || linePoints.size() < 2) return found;
  const glm::vec2 L0 = linePoints[0];
  const glm::vec2 L1 = linePoints[1];
  // The line as dy * x + dx * y + K = 0.
  const float dy = L0.y - L1.y;
  const float dx = L1.x - L0.x;
  const float K = (L1.y - L0.y) * L0.x + L0.y * (L0.x - L1.x);
  const int segments = n - 3;
  const float k = static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const auto at = [&](int j) { return cPoints[static_cast<std::size_t>(i + j)]; };
    const glm::vec2 p0 = at(0), p1 = at(1), p2 = at(2), p3 = at(3);
    const glm::vec2 cubic = 0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3);
    const glm::vec2 square = 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3);
    const glm::vec2 linear = 0.5f * (p2 - p0);
    // Coefficients of the line equation along this segment; a root is a local parameter where the
    // curve lies on the line, which is endless and does not stop at its two points.
    const float a = cubic.x * dy + cubic.y * dx;
    const float b = square.x * dy + square.y * dx;
    const float c = linear.x * dy + linear.y * dx;
    const float d = p1.x * dy + p1.y * dx + K;
    int nRoots = 0;
    float roots[3] = {0.0f, 0.0f, 0.0f};
    SolveCubic(nRoots, roots[0], roots[1], roots[2], a, b, c, d);
    const float from = static_cast<float>(i) / k;
    const float to = static_cast<float>(i + 1) / k;
    for (const float root : roots) {
      // NaN fails both comparisons, so the unused slots of a single-root result drop out without
      // checking nRoots. Root 0.5 in segment 1 of 3 becomes 1/3 + 0.5/3 = 0.5.
      if (root >= 0.0f && root <= 1.0f) found.push_back(from + root * (to - from));
    }
  }
  return found;
}

void SolveCubic(int& nRoots, float& x1, float& x2, float& x3, float a, float b, float c, float d) {
  const float B = b / a;
  const float Q = (3.0f * c / a - B * B) / 9.0f;
  const float R = (9.0f * B * c / a - 27.0f * d / a - 2.0f * B * B * B) / 54.0f;
  const float D = Q * Q * Q + R * R;
  const float s = B / 3.0f;
  // D below zero means Q is negative, so both square roots here take positive numbers. For roots
  // 1, 2 and 3, B = -6, Q = -1/3 and R = 0, and they come out as 3, 1, 2.
  if (D < 0.0f) {
    nRoots = 3;
    const float theta = std::acos(R / std::sqrt(-(Q * Q * Q)));
    const float scale = 2.0f * std::sqrt(-Q);
    x1 = scale * std::cos(theta / 3.0f) - s;
    x2 = scale * std::cos((theta + 6.2831855f) / 3.0f) - s;
    x3 = scale * std::cos((theta + 12.566371f) / 3.0f) - s;
  } else if (D > 0.0f) {
    nRoots = 1;
    const float root = std::sqrt(D);
    x1 = CubeRoot(R + root) + CubeRoot(R - root) - s;
    x2 = std::numeric_limits<float>::quiet_NaN();
    x3 = x2;
  } else {
    // A repeated root: the single root 2S - s and the double root -S - s.
    nRoots = 3;
    const float S = CubeRoot(R);
    x1 = 2.0f * S - s;
    x2 = -S - s;
    x3 = x2;
  }
}

float CubeRoot(float d) {
  // The sign is taken out first because pow gives NaN for a negative base with a fractional
  // exponent.
  return d < 0.0f ? -std::pow(-d, 0.33333334f) : std::pow(d, 0.33333334f);
}

}  // namespace qv::QVMathHelper
