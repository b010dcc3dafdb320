#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A stretch of text in one style.
struct TextRun {
  std::string text;
  bool bold = false;
  std::optional<glm::vec4> color;  // none: the label's colour
  std::optional<float> size;       // none: the label's size
  std::size_t sourceBegin = 0;     // byte offset of the run's first character in the source
};

// Splits marked-up text into runs. Understood tags: <b>...</b>, <i>...</i> (shown upright),
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>...</color>, <size=N>...</size>. A tag it
// does not understand, or a closing tag without its opening, stays in the text as written.
std::vector<TextRun> ParseRichText(std::string_view source, bool baseBold);

// One run for the whole text: labels with rich text off and text input fields.
std::vector<TextRun> PlainRuns(std::string_view source, bool baseBold);

// "#RRGGBB", "#RRGGBBAA" or one of the names red, green, blue, yellow, white, black, orange,
// grey, cyan, magenta, purple.
std::optional<glm::vec4> ParseColor(std::string_view text);

}  // namespace engine::ui
