#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Painter;
}

namespace engine::ui {

// Measures a run of text in canvas units: its advance width and its line height.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual glm::vec2 Measure(std::string_view text, float size, bool bold) = 0;
};

// Deterministic estimate used when no font is at hand (headless runs and tests): every code
// point advances 0.5 of the size (0.55 in bold, 0.3 for a space) and a line is 1.2 sizes high.
class FallbackTextMetrics final : public TextMetrics {
 public:
  glm::vec2 Measure(std::string_view text, float size, bool bold) override;
};

// Measures through a painter's fonts at the canvas scale, and remembers the answers so the
// layout done for pointer presses between frames matches what was drawn. Strings it has never
// measured with a painter fall back to the estimate.
class MeasureCache final : public TextMetrics {
 public:
  // Measures through the painter until Detach; the canvas attaches it while it draws.
  void Attach(Painter& painter, float scale);
  void Detach();
  glm::vec2 Measure(std::string_view text, float size, bool bold) override;

 private:
  Painter* painter_ = nullptr;  // set only for the duration of one draw
  float scale_ = 1.0f;
  FallbackTextMetrics fallback_;
  std::unordered_map<std::string, glm::vec2> cache_;
};

// Number of code points in UTF-8 text (continuation bytes are not counted).
std::size_t CodePointCount(std::string_view text);

}  // namespace engine::ui
