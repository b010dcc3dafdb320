#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// One drawing call on the screen, with everything it was given.
struct PaintCommand {
  enum class Kind : std::uint8_t {
    FillRect,
    FillRoundedRect,
    FillCircle,
    FillPolygon,
    FillTriangles,
    DrawLine,
    DrawText,
    DrawTexture,
    PushClip,
    PopClip
  };
  Kind kind = Kind::FillRect;
  Rect rect;              // rectangles, texture destinations, clips
  glm::vec4 color{0.0f};  // fill colour, text colour, texture tint
  float value = 0.0f;     // corner radius, circle radius, line width, text size, texture angle
  glm::vec2 a{0.0f};      // circle centre, line start, text position
  glm::vec2 b{0.0f};      // line end
  TextureId texture = 0;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  std::string text;
  std::vector<glm::vec2> points;
  std::vector<glm::vec4> colors;

  bool operator==(const PaintCommand&) const = default;
};

using PaintRecording = std::vector<PaintCommand>;

// Paints the commands [first, last) of the recording with the painter.
void Replay(const PaintRecording& recording, std::size_t first, std::size_t last, Painter& painter);
// How many commands the two recordings share from their start.
std::size_t CommonStart(const PaintRecording& a, const PaintRecording& b);

// A painter that records what is drawn on the screen instead of drawing it, to be replayed
// later (or not at all when it is already on screen as a picture). Everything else goes to the
// target at once: text measures, textures, and layers with what is painted into them.
class PaintRecorder : public Painter {
 public:
  PaintRecorder(Painter& target, PaintRecording& out) : target_(target), out_(out) {}

  glm::ivec2 Size() const override { return target_.Size(); }
  void FillRect(const Rect& r, glm::vec4 color) override;
  void FillRoundedRect(const Rect& r, float radius, glm::vec4 color) override;
  void FillCircle(glm::vec2 center, float radius, glm::vec4 color) override;
  void FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) override;
  void FillTriangles(std::span<const glm::vec2> points, std::span<const glm::vec4> colors) override;
  void DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) override;
  void DrawText(const std::string& text, glm::vec2 position, float size, glm::vec4 color,
                TextAlign align, bool bold) override;
  glm::vec2 MeasureText(const std::string& text, float size, bool bold) override {
    return target_.MeasureText(text, size, bold);
  }
  TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) override {
    return target_.CreateTexture(width, height, rgba);
  }
  void ReleaseTexture(TextureId id) override { target_.ReleaseTexture(id); }
  void DrawTexture(TextureId id, const Rect& dst, glm::vec4 tint, float angleDegrees) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;
  TextureId CreateLayer(int width, int height) override {
    return target_.CreateLayer(width, height);
  }
  TextureId CreateOpaqueLayer(int width, int height) override {
    return target_.CreateOpaqueLayer(width, height);
  }
  bool BeginLayer(TextureId layer) override;
  void EndLayer() override;
  Painter& TextureOwner() override { return target_.TextureOwner(); }
  // Kept pictures are the back end's own and are copied as they are drawn; recorded drawings
  // are painted as shapes (a still canvas is kept as one picture anyway).

 private:
  bool InLayer() const { return layers_ > 0; }
  PaintCommand& Add(PaintCommand::Kind kind);

  Painter& target_;
  PaintRecording& out_;
  int layers_ = 0;  // layers begun and not yet ended: their painting goes to the target
};

}  // namespace engine
