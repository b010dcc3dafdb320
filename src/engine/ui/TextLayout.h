#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

// Where a text goes inside its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A piece of one line in one style, placed relative to the rectangle's top-left.
struct PlacedText {
  std::string text;
  glm::vec2 position{0.0f};  // top-left, canvas units
  float width = 0.0f;
  float size = 0.0f;
  bool bold = false;
  std::optional<glm::vec4> color;
  std::size_t sourceBegin = 0;  // byte offset in the source text
  std::size_t line = 0;
};

struct TextLayoutResult {
  std::vector<PlacedText> pieces;
  std::vector<float> lineTops;     // per line, relative to the rectangle's top
  std::vector<float> lineHeights;  // per line
  glm::vec2 extent{0.0f};          // widest line and total height
};

struct TextLayoutOptions {
  float size = 32.0f;
  float lineSpacing = 1.0f;
  bool wrap = true;
  TextAnchor anchor = TextAnchor::UpperLeft;
};

// Horizontal and vertical position factors of an anchor: 0 left/top, 0.5 centre, 1 right/bottom.
glm::vec2 AnchorFactors(TextAnchor anchor);
// The anchor seen in a mirror: left and right swapped.
TextAnchor MirroredAnchor(TextAnchor anchor);

// Breaks the runs into lines at spaces (and at "\n") so no line is wider than `width` when
// wrapping (a word longer than the width keeps a line of its own), then aligns the lines in a
// box of `box` canvas units.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                            float width, glm::vec2 box, TextMetrics& metrics);

}  // namespace engine::ui
