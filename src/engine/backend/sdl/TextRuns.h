#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The writing systems the game's fonts are chosen by.
enum class Script { Common, Latin, Cyrillic, Devanagari, Bengali, Arabic, Han };

Script ScriptOf(char32_t c);
// The ISO 15924 tag the shaper is told ("Latn", "Deva", ...).
const char* ScriptTag(Script script);

// A stretch of text drawn in one direction with one script's fonts.
struct DirectionalRun {
  std::u32string text;
  Script script = Script::Common;  // the run's first strong script
  bool rightToLeft = false;
};

// Splits text into runs in the order they are drawn from left to right: a paragraph whose
// first strong letter is Arabic reads right to left, numbers and Latin words inside it keep
// their own order, and spaces and punctuation take the direction around them (a simplified
// form of the Unicode bidirectional algorithm, enough for one-line labels).
std::vector<DirectionalRun> VisualRuns(std::u32string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::sdl
