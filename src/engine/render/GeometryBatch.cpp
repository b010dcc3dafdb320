#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float SignedArea(std::span<const glm::vec2> p) {
  float area = 0.0f;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += Cross(p[j], p[i]);
  return area * 0.5f;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float d1 = Cross(b - a, p - a);
  const float d2 = Cross(c - b, p - b);
  const float d3 = Cross(a - c, p - c);
  const bool hasNeg = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
  const bool hasPos = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
  return !(hasNeg && hasPos);
}

}  // namespace

glm::u8vec4 ToBytes(glm::vec4 color) {
  const glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f + 0.5f;
  return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
          static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a)};
}

int GeometryBatch::CircleSegments(float radius) {
  return std::clamp(static_cast<int>(std::ceil(radius * 2.0f)), 16, 160);
}

int GeometryBatch::Push(glm::vec2 p, glm::u8vec4 c) {
  vertices_.push_back({p, c});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddDisc(glm::vec2 center, float radius, glm::vec4 color) {
  if (radius <= 0.0f || color.a <= 0.0f) return;
  const glm::u8vec4 c = ToBytes(color);
  const int n = CircleSegments(radius);
  scratchPoints_.clear();
  const float inner = std::max(radius - kFeather * 0.5f, 0.0f);
  for (int i = 0; i < n; ++i) {
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    scratchPoints_.emplace_back(center.x + std::cos(a) * inner, center.y + std::sin(a) * inner);
  }
  const int mid = Push(center, c);
  const int first = static_cast<int>(vertices_.size());
  for (const glm::vec2& p : scratchPoints_) Push(p, c);
  for (int i = 0; i < n; ++i) {
    indices_.insert(indices_.end(), {mid, first + i, first + (i + 1) % n});
  }
  AddRim(scratchPoints_, c, first);
}

void GeometryBatch::AddPolygon(std::span<const glm::vec2> points, glm::vec4 color) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  if (std::abs(SignedArea(points)) < 1e-6f) return;
  const glm::u8vec4 c = ToBytes(color);
  Triangulate(points, scratchIndices_);
  const int first = static_cast<int>(vertices_.size());
  for (const glm::vec2& p : points) Push(p, c);
  for (int i : scratchIndices_) indices_.push_back(first + i);
  AddRim(points, c, first);
}

// A strip around the outline from the shape's edge (opaque) to one pixel outside (clear). The
// outward direction at each corner is the mitre of its two edges, limited at sharp corners.
void GeometryBatch::AddRim(std::span<const glm::vec2> points, glm::u8vec4 color, int firstInner) {
  const std::size_t n = points.size();
  const float orientation = SignedArea(points) > 0.0f ? 1.0f : -1.0f;
  const glm::u8vec4 clear(color.r, color.g, color.b, 0);
  const int firstOuter = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 prev = points[(i + n - 1) % n];
    const glm::vec2 cur = points[i];
    const glm::vec2 next = points[(i + 1) % n];
    auto outward = [orientation](glm::vec2 a, glm::vec2 b) {
      const glm::vec2 d = b - a;
      const float len = glm::length(d);
      if (len < 1e-6f) return glm::vec2(0.0f);
      return glm::vec2(d.y, -d.x) * (orientation / len);
    };
    const glm::vec2 n1 = outward(prev, cur);
    const glm::vec2 n2 = outward(cur, next);
    glm::vec2 m = n1 + n2;
    const float len = glm::length(m);
    if (len < 1e-6f) {
      m = n1;
    } else {
      m /= len;
      const float cosHalf = std::max(glm::dot(m, n1), 0.35f);
      m /= cosHalf;
    }
    Push(cur + m * kFeather, clear);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int a = firstInner + static_cast<int>(i);
    const int b = firstInner + static_cast<int>((i + 1) % n);
    const int oa = firstOuter + static_cast<int>(i);
    const int ob = firstOuter + static_cast<int>((i + 1) % n);
    indices_.insert(indices_.end(), {a, b, ob, a, ob, oa});
  }
}

void GeometryBatch::AddTriangles(std::span<const glm::vec2> points,
                                 std::span<const glm::vec4> colors) {
  const std::size_t n = std::min(points.size(), colors.size()) / 3 * 3;
  for (std::size_t i = 0; i < n; ++i) indices_.push_back(Push(points[i], ToBytes(colors[i])));
}

void GeometryBatch::AddLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
  const glm::vec2 d = b - a;
  const float len = glm::length(d);
  if (len < 1e-6f || width <= 0.0f) return;
  const glm::vec2 side = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
  const glm::vec2 quad[4] = {a + side, b + side, b - side, a - side};
  AddPolygon(quad, color);
}

void GeometryBatch::AddRoundedRect(glm::vec2 topLeft, glm::vec2 size, float radius,
                                   glm::vec4 color) {
  if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) return;
  radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
  const glm::u8vec4 c = ToBytes(color);
  // On whole pixels: a renderer may fill an axis-aligned pair of triangles as a rectangle,
  // rounding its corners its own way, and the bands must meet without a seam.
  const float x0 = std::round(topLeft.x);
  const float y0 = std::round(topLeft.y);
  const float x1 = std::round(topLeft.x + size.x);
  const float y1 = std::round(topLeft.y + size.y);
  // Against the rounded edges too: otherwise a pill's corner centres can cross by a pixel and
  // its arcs spike out of the shape.
  radius = std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f);
  auto quad = [&](float ax, float ay, float bx, float by) {
    if (bx - ax <= 0.0f || by - ay <= 0.0f) return;
    const int a = Push({ax, ay}, c);
    const int b = Push({bx, ay}, c);
    const int d = Push({bx, by}, c);
    const int e = Push({ax, by}, c);
    indices_.insert(indices_.end(), {a, b, d, a, d, e});
  };
  const float xa = std::round(x0 + radius);
  const float xb = std::round(x1 - radius);
  const float ya = std::round(y0 + radius);
  const float yb = std::round(y1 - radius);
  quad(xa, y0, xb, y1);
  quad(x0, ya, xa, yb);
  quad(xb, ya, x1, yb);
  // The outline runs clockwise on screen from the top-right corner; each corner's arc is also a
  // fan around its centre.
  scratchPoints_.clear();
  const int perCorner = radius >= 0.5f ? std::max(CircleSegments(radius) / 4, 3) : 0;
  const glm::vec2 centers[4] = {{xb, ya}, {xb, yb}, {xa, yb}, {xa, ya}};
  // Each arc reaches exactly to the rectangle's edges, whatever the rounding moved.
  const glm::vec2 radii[4] = {
      {x1 - xb, ya - y0}, {x1 - xb, y1 - yb}, {xa - x0, y1 - yb}, {xa - x0, ya - y0}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = static_cast<float>(corner - 1) * std::numbers::pi_v<float> * 0.5f;
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i <= perCorner; ++i) {
      const float a =
          start + (perCorner > 0 ? static_cast<float>(i) / static_cast<float>(perCorner) : 0.0f) *
                      std::numbers::pi_v<float> * 0.5f;
      glm::vec2 dir(std::cos(a), std::sin(a));
      // The arc's ends lie exactly on the bands' edges, or a hairline seam shows between them.
      if (i == 0 || i == perCorner) dir = glm::round(dir);
      const glm::vec2 p = centers[corner] + dir * radii[corner];
      // Where two arcs meet (a pill's ends) the outline would hold one point twice, and the
      // rim's corner there would spike out along a zero-length edge.
      if (scratchPoints_.empty() || scratchPoints_.back() != p) scratchPoints_.push_back(p);
      Push(p, c);
    }
    if (perCorner > 0) {
      const int mid = Push(centers[corner], c);
      for (int i = 0; i < perCorner; ++i)
        indices_.insert(indices_.end(), {mid, first + i, first + i + 1});
    }
  }
  if (scratchPoints_.size() > 1 && scratchPoints_.front() == scratchPoints_.back()) {
    scratchPoints_.pop_back();
  }
  // The rim needs the outline's vertices in one run; the corner centres sit between the arcs.
  const int outline = static_cast<int>(vertices_.size());
  for (const glm::vec2& p : scratchPoints_) Push(p, c);
  AddRim(scratchPoints_, c, outline);
}

void GeometryBatch::Triangulate(std::span<const glm::vec2> points, std::vector<int>& out) {
  out.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3) return;
  std::vector<int> remaining(static_cast<std::size_t>(n));
  // Work counter-clockwise in the maths sense (positive area).
  const bool positive = SignedArea(points) > 0.0f;
  for (int i = 0; i < n; ++i) remaining[static_cast<std::size_t>(i)] = positive ? i : n - 1 - i;
  auto at = [&](std::size_t k) { return points[static_cast<std::size_t>(remaining[k])]; };
  std::size_t guard = 0;
  std::size_t i = 0;
  while (remaining.size() > 3 && guard < remaining.size() * 2) {
    const std::size_t m = remaining.size();
    const std::size_t ip = (i + m - 1) % m;
    const std::size_t in = (i + 1) % m;
    const glm::vec2 a = at(ip);
    const glm::vec2 b = at(i);
    const glm::vec2 c = at(in);
    bool ear = Cross(b - a, c - b) > 0.0f;
    for (std::size_t k = 0; ear && k < m; ++k) {
      if (k == ip || k == i || k == in) continue;
      if (InsideTriangle(at(k), a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {remaining[ip], remaining[i], remaining[in]});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      guard = 0;
      if (i >= remaining.size()) i = 0;
    } else {
      i = (i + 1) % m;
      ++guard;
    }
  }
  // A self-touching outline can leave no ear; fan the rest so nothing is lost.
  for (std::size_t k = 1; k + 1 < remaining.size(); ++k) {
    out.insert(out.end(), {remaining[0], remaining[k], remaining[k + 1]});
  }
}

}  // namespace engine
