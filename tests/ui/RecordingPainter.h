#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"

// A painter that draws nothing and remembers what it was asked to draw, in order. Text is
// measured like the toolkit's fallback so laid-out positions are easy to predict.
class RecordingPainter : public engine::Painter {
 public:
  struct Call {
    enum class Kind { Rect, RoundedRect, Circle, Polygon, Text, Texture, PushClip, PopClip } kind;
    engine::Rect rect;
    glm::vec4 color{0.0f};
    std::string text;
    float size = 0.0f;
    float angle = 0.0f;    // textures: degrees clockwise
    bool inLayer = false;  // painted into a layer, not onto the screen
  };
  std::vector<Call> calls;
  glm::ivec2 size{1080, 1920};

  glm::ivec2 Size() const override { return size; }
  void FillRect(const engine::Rect& r, glm::vec4 c) override { Add(Call::Kind::Rect, r, c); }
  void FillRoundedRect(const engine::Rect& r, float, glm::vec4 c) override {
    Add(Call::Kind::RoundedRect, r, c);
  }
  void FillCircle(glm::vec2 centre, float radius, glm::vec4 c) override {
    Add(Call::Kind::Circle, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c);
  }
  void FillPolygon(std::span<const glm::vec2>, glm::vec4 c) override {
    Add(Call::Kind::Polygon, {}, c);
  }
  void FillTriangles(std::span<const glm::vec2>, std::span<const glm::vec4>) override {}
  void DrawLine(glm::vec2, glm::vec2, float, glm::vec4) override {}
  void DrawText(const std::string& text, glm::vec2 p, float s, glm::vec4 c, engine::TextAlign,
                bool) override {
    calls.push_back({Call::Kind::Text, {p.x, p.y, 0, 0}, c, text, s, 0.0f, inLayer_});
  }
  glm::vec2 MeasureText(const std::string& text, float s, bool) override {
    if (noFont) return glm::vec2(0.0f);
    return {static_cast<float>(text.size()) * s * 0.6f, s};
  }
  bool noFont = false;  // like a painter whose font file is missing
  engine::TextureId CreateTexture(int, int, std::span<const std::uint32_t>) override {
    return ++textures;
  }
  void ReleaseTexture(engine::TextureId) override { ++released; }
  void DrawTexture(engine::TextureId, const engine::Rect& dst, glm::vec4 tint,
                   float angle) override {
    calls.push_back({Call::Kind::Texture, dst, tint, {}, 0.0f, angle, inLayer_});
  }
  void PushClip(const engine::Rect& r) override { Add(Call::Kind::PushClip, r, {}); }
  void PopClip() override { Add(Call::Kind::PopClip, {}, {}); }

  std::vector<Call> Of(Call::Kind kind) const {
    std::vector<Call> out;
    for (const Call& c : calls) {
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }
  // Offscreen layers, when enabled: each is a new texture; painting into one is recorded too.
  bool layers = false;
  engine::TextureId CreateLayer(int, int) override { return layers ? ++textures : 0; }
  bool BeginLayer(engine::TextureId) override {
    if (!layers) return false;
    ++layersBegun;
    inLayer_ = true;
    return true;
  }
  void EndLayer() override { inLayer_ = false; }
  // What was painted onto the screen, in order.
  std::vector<Call> OnScreen() const {
    std::vector<Call> out;
    for (const Call& c : calls) {
      if (!c.inLayer) out.push_back(c);
    }
    return out;
  }
  engine::TextureId textures = 0;
  int released = 0;
  int layersBegun = 0;

 private:
  void Add(Call::Kind kind, const engine::Rect& r, glm::vec4 c) {
    calls.push_back({kind, r, c, {}, 0.0f, 0.0f, inLayer_});
  }
  bool inLayer_ = false;
};
