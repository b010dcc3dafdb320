#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>

namespace engine {

struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // screen pixels, origin top-left
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool operator==(const Rect&) const = default;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

using TextureId = std::uint32_t;  // 0 is no texture

// Immediate-mode 2D drawing in screen pixels. A drawing back end implements it; the scene's
// drawables and the UI toolkit paint through it and never see the back end.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual glm::ivec2 Size() const = 0;

  virtual void FillRect(const Rect& r, glm::vec4 color) = 0;
  virtual void FillRoundedRect(const Rect& r, float radius, glm::vec4 color) = 0;
  // Anti-aliased disc.
  virtual void FillCircle(glm::vec2 center, float radius, glm::vec4 color) = 0;
  // Convex or concave simple polygon, filled.
  virtual void FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) = 0;
  // Triangles with a colour per vertex (gradients, shading): 3 points per triangle.
  virtual void FillTriangles(std::span<const glm::vec2> points,
                             std::span<const glm::vec4> colors) = 0;
  virtual void DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) = 0;

  // UTF-8 text; size is the font's pixel height; position is the top-left (or top-centre / right
  // with the alignment). Bold selects the bold face.
  virtual void DrawText(const std::string& text, glm::vec2 position, float size, glm::vec4 color,
                        TextAlign align = TextAlign::Left, bool bold = false) = 0;
  virtual glm::vec2 MeasureText(const std::string& text, float size, bool bold = false) = 0;

  // RGBA8 pixels, row-major, each the bytes R, G, B, A in memory; the painter owns the texture
  // until ReleaseTexture.
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) = 0;
  virtual void ReleaseTexture(TextureId id) = 0;
  virtual void DrawTexture(TextureId id, const Rect& dst, glm::vec4 tint = glm::vec4(1.0f),
                           float angleDegrees = 0.0f) = 0;

  virtual void PushClip(const Rect& r) = 0;
  virtual void PopClip() = 0;

  // Offscreen layers, for drawings that stay the same from frame to frame (the board art):
  // paint into a layer between BeginLayer and EndLayer, then draw it with DrawTexture. A layer
  // starts transparent and is released with ReleaseTexture. Painters without layers return 0
  // and false, and the caller paints directly instead.
  virtual TextureId CreateLayer(int width, int height) {
    (void)width;
    (void)height;
    return 0;
  }
  // A layer its user paints opaque all over: it is copied without blending, which is cheaper
  // and gives exactly the pixels painted into it.
  virtual TextureId CreateOpaqueLayer(int width, int height) { return CreateLayer(width, height); }
  virtual bool BeginLayer(TextureId layer) {
    (void)layer;
    return false;
  }
  virtual void EndLayer() {}

  // The painter that owns the textures and layers made through this one, for releasing them
  // later (a painter that records passes them on to the one it records for).
  virtual Painter& TextureOwner() { return *this; }

  // A drawing that stays the same from frame to frame (a resting token, the die at rest, a name
  // tag), kept as a picture and copied to `dst` (whole pixels) instead of being painted again.
  // `key` names everything the drawing depends on, its size and its place within `dst`
  // included. A picture is made the second frame in a row its key is asked for, by `paint`,
  // which paints in screen pixels less `dst`'s top-left; so a drawing that changes every frame
  // costs nothing extra. Returns false when nothing was drawn: the caller paints directly.
  virtual bool DrawPicture(std::uint64_t key, const Rect& dst,
                           const std::function<void(Painter&)>& paint) {
    (void)key;
    (void)dst;
    (void)paint;
    return false;
  }
};

}  // namespace engine
