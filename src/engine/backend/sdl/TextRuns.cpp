/*
 * Splits a line of text into runs of one direction in drawing order, names the script of each run,
 * and converts between UTF-8 and code points. `VisualRuns` classes the characters as left, right,
 * number or neutral, takes the paragraph's direction from the first letter, settles a direction
 * for each character and joins neighbours that agree. Characters inside a run stay in reading
 * order; only the order of the runs changes. No state is kept between calls.
 */
#include "engine/backend/sdl/TextRuns.h"

#include <algorithm>
#include <optional>

namespace engine::sdl {

namespace {

bool In(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

bool IsArabic(char32_t c) {
  return In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) ||
         In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFF);
}

bool IsDigit(char32_t c) {
  return In(c, U'0', U'9') || In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9);
}

// Spaces, punctuation and symbols: they take the direction of the text around them.
bool IsNeutral(char32_t c) {
  // Setting bit 0x20 folds capitals onto small letters, so one range test covers both: 'A' (0x41)
  // becomes 0x61, while '[' (0x5B) becomes 0x7B, just past 'z'.
  if (c < 0x80) return !((c | 0x20) >= U'a' && (c | 0x20) <= U'z') && !IsDigit(c);
  return In(c, 0x2000, 0x206F) || c == 0x00A0 || c == 0x00AB || c == 0x00BB || c == 0x060C ||
         c == 0x061B || c == 0x061F || c == 0x00D7;
}

enum class Strength { Left, Right, Number, Neutral };

Strength StrengthOf(char32_t c) {
  // Digits come first because the Arabic-Indic ones (0x0660 to 0x0669) also lie in the Arabic
  // block and would otherwise count as right-to-left letters.
  if (IsDigit(c)) return Strength::Number;
  if (IsArabic(c)) return Strength::Right;
  if (IsNeutral(c)) return Strength::Neutral;
  return Strength::Left;
}

}  // namespace

Script ScriptOf(char32_t c) {
  if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF) || In(c, 0x1CD0, 0x1CFF)) {
    return Script::Devanagari;
  }
  if (In(c, 0x0980, 0x09FF)) return Script::Bengali;
  if (IsArabic(c) && !IsDigit(c)) return Script::Arabic;
  if (In(c, 0x0400, 0x052F)) return Script::Cyrillic;
  if (In(c, 0x2E80, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) ||
      In(c, 0x20000, 0x2FFFF)) {
    return Script::Han;
  }
  if (IsNeutral(c) || IsDigit(c)) return Script::Common;
  return Script::Latin;
}

const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Devanagari:
      return "Deva";
    case Script::Bengali:
      return "Beng";
    case Script::Arabic:
      return "Arab";
    case Script::Han:
      return "Hani";
    case Script::Common:
    case Script::Latin:
      break;
  }
  return "Latn";
}

std::vector<DirectionalRun> VisualRuns(std::u32string_view text) {
  std::vector<Strength> strength(text.size());
  std::transform(text.begin(), text.end(), strength.begin(), StrengthOf);
  // Numbers and neutrals are passed over, so "12" followed by Arabic still reads right to left;
  // text with no letters reads left to right.
  const auto firstStrong = std::find_if(strength.begin(), strength.end(), [](Strength s) {
    return s == Strength::Left || s == Strength::Right;
  });
  const bool paragraphRtl = firstStrong != strength.end() && *firstStrong == Strength::Right;

  // Each character's direction: letters their own, numbers left to right, neutrals that of
  // the strong text on both sides when it agrees (numbers count as right-to-left there, as
  // in the full algorithm), else the paragraph's.
  std::vector<bool> rtl(text.size(), paragraphRtl);
  // Walks outward to the nearest character that is not neutral. The signed index lets the leftward
  // walk end at -1, and the empty result at either edge sends the neutral back to the paragraph's
  // direction.
  auto side = [&](std::size_t from, int step) -> std::optional<bool> {
    for (auto i = static_cast<std::ptrdiff_t>(from); i >= 0 && i < std::ssize(text); i += step) {
      const Strength s = strength[static_cast<std::size_t>(i)];
      if (s == Strength::Left) return false;
      if (s == Strength::Right) return true;
      if (s == Strength::Number) return paragraphRtl;
    }
    return std::nullopt;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (strength[i]) {
      case Strength::Left:
        rtl[i] = false;
        break;
      case Strength::Right:
        rtl[i] = true;
        break;
      case Strength::Number:
        rtl[i] = false;
        break;
      case Strength::Neutral: {
        const auto before = i == 0 ? std::nullopt : side(i - 1, -1);
        const auto after = side(i + 1, 1);
        rtl[i] = before && after && *before == *after ? *before : paragraphRtl;
        // A neutral between a number and more of it ("1.2", "2,000") stays with the number.
        if (i > 0 && i + 1 < text.size() && strength[i - 1] == Strength::Number &&
            strength[i + 1] == Strength::Number) {
          rtl[i] = false;
        }
        break;
      }
    }
  }

  std::vector<DirectionalRun> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (runs.empty() || runs.back().rightToLeft != rtl[i]) {
      runs.push_back({{}, Script::Common, rtl[i]});
    }
    DirectionalRun& run = runs.back();
    run.text += text[i];
    // Leading digits and punctuation leave the script open: "(abc" starts as Common and turns
    // Latin at 'a'.
    if (run.script == Script::Common) run.script = ScriptOf(text[i]);
  }
  // Example: an Arabic letter, a space and "12" get the directions right, right, left, left, hence
  // two runs; reversed, "12" is drawn leftmost.
  if (paragraphRtl) std::reverse(runs.begin(), runs.end());
  return runs;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, yields one U+FFFD
    // and skips one byte, so the loop still advances.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload: for E2 82 AC `extra` is 2, the mask 0x0F gives 2,
    // and two more six-bit groups make 0x20AC.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace engine::sdl
