#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace engine {

// Triangles with a colour per vertex, collected until a drawing back end submits them in one go.
// Shapes get a one-pixel feathered rim that fades to transparent, which anti-aliases their edges
// on any renderer that can draw coloured triangles.
class GeometryBatch {
 public:
  struct Vertex {
    glm::vec2 position;
    glm::u8vec4 color;
  };

  static constexpr float kFeather = 1.0f;

  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  bool Empty() const { return indices_.empty(); }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

  void AddDisc(glm::vec2 center, float radius, glm::vec4 color);
  // A simple polygon (convex or not, either winding); degenerate input adds nothing.
  void AddPolygon(std::span<const glm::vec2> points, glm::vec4 color);
  // Three points per triangle, a colour per point; no rim (interiors, gradients).
  void AddTriangles(std::span<const glm::vec2> points, std::span<const glm::vec4> colors);
  void AddLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);
  // An axis-aligned rectangle with round corners (top-left x, y, size w, h). Its inside is
  // three bands and four corner fans, so no triangle spans more than its own part of the
  // shape: renderers that fill a triangle's whole bounding box stay fast on big panels.
  void AddRoundedRect(glm::vec2 topLeft, glm::vec2 size, float radius, glm::vec4 color);

  // Splits a simple polygon into triangles (ear clipping); indices into points, 3 per triangle.
  static void Triangulate(std::span<const glm::vec2> points, std::vector<int>& out);
  // Segments used for a circle of this pixel radius: smooth at every size, cheap when small.
  static int CircleSegments(float radius);

 private:
  int Push(glm::vec2 p, glm::u8vec4 c);
  void AddRim(std::span<const glm::vec2> points, glm::u8vec4 color, int firstInner);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> scratchIndices_;
  std::vector<glm::vec2> scratchPoints_;
};

glm::u8vec4 ToBytes(glm::vec4 color);

}  // namespace engine
