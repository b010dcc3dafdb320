/*
 * Turns marked-up text into runs that each carry one style, and reads colour values. ParseRichText
 * scans the source once and copies characters into a pending run; at each '<' it lets ReadTag try
 * to open or close a style on a shared stack. When a tag is accepted, the pending run is stored
 * and a new one takes its style from the top of the stack. A refused tag leaves the stack alone,
 * so its characters are copied like the rest.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/numbers/DecimalParse.h"

namespace engine::ui {

namespace {

struct NamedColor {
  std::string_view name;
  glm::vec4 value;
};

constexpr std::array<NamedColor, 11> kNamedColors{{
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
}};

std::optional<int> HexByte(std::string_view two) {
  int value = 0;
  const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  // Parsing stops at the first character that is not a digit, so "1G" yields 1 with no error; only
  // the end check turns it down.
  if (error != std::errc() || end != two.data() + two.size()) return std::nullopt;
  return value;
}

enum class TagKind { Bold, Italic, Color, Size };

// One open tag with the complete style in force inside it, not just what the tag changed. Closing
// a tag is therefore a plain pop: the entry below already holds the style to return to.
struct Style {
  TagKind kind;
  bool bold;
  std::optional<glm::vec4> color;
  std::optional<float> size;
};

// Reads the tag at the start of `rest` ("<...>"). Returns its length, or 0 when it is not a tag
// this parser understands.
std::size_t ReadTag(std::string_view rest, std::vector<Style>& stack, bool baseBold) {
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view body = rest.substr(1, close - 1);
  const Style current =
      stack.empty() ? Style{TagKind::Bold, baseBold, std::nullopt, std::nullopt} : stack.back();
  auto opens = [&](TagKind kind) -> Style {
    Style s = current;
    s.kind = kind;
    return s;
  };
  if (body == "b" || body == "i") {
    // Italic changes nothing in the style, but it still needs its own entry so that "/i" finds its
    // opening and the nesting stays right.
    Style s = opens(body == "b" ? TagKind::Bold : TagKind::Italic);
    if (body == "b") s.bold = true;
    stack.push_back(s);
    return close + 1;
  }
  if (body.starts_with("color=")) {
    std::string_view value = body.substr(6);
    // Quotes are optional here, so "red" with or without them is accepted. The size check keeps a
    // lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const std::optional<glm::vec4> color = ParseColor(value);
    if (!color) return 0;
    Style s = opens(TagKind::Color);
    s.color = color;
    stack.push_back(s);
    return close + 1;
  }
  if (body.starts_with("size=")) {
    const std::string_view value = body.substr(5);
    float size = 0.0f;
    const auto [end, error] = numbers::FromChars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0.0f) return 0;
    Style s = opens(TagKind::Size);
    s.size = size;
    stack.push_back(s);
    return close + 1;
  }
  const std::pair<std::string_view, TagKind> closers[] = {{"/b", TagKind::Bold},
                                                          {"/i", TagKind::Italic},
                                                          {"/color", TagKind::Color},
                                                          {"/size", TagKind::Size}};
  for (const auto& [name, kind] : closers) {
    if (body == name) {
      // Only the innermost open tag can be closed. In "<b><i>x</b>" the top entry is Italic, so
      // "</b>" stays in the text and both styles remain open.
      if (stack.empty() || stack.back().kind != kind) return 0;
      stack.pop_back();
      return close + 1;
    }
  }
  return 0;
}

}  // namespace

std::optional<glm::vec4> ParseColor(std::string_view text) {
  if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
    glm::vec4 color{1.0f};
    // Seven characters give three passes and nine give four, so without an alpha pair the alpha
    // keeps its initial 1. "#FF8000" becomes 1, 128/255 (about 0.5), 0, 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const std::optional<int> byte = HexByte(text.substr(1 + i * 2, 2));
      if (!byte) return std::nullopt;
      color[static_cast<glm::length_t>(i)] = static_cast<float>(*byte) / 255.0f;
    }
    return color;
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == text) return named.value;
  }
  return std::nullopt;
}

std::vector<TextRun> PlainRuns(std::string_view source, bool baseBold) {
  if (source.empty()) return {};
  return {TextRun{std::string(source), baseBold, std::nullopt, std::nullopt, 0}};
}

std::vector<TextRun> ParseRichText(std::string_view source, bool baseBold) {
  std::vector<TextRun> runs;
  std::vector<Style> stack;
  TextRun pending;
  pending.bold = baseBold;
  // Must run after ReadTag has changed the stack: the pending run got its style when it began, and
  // the next one takes the new top. For "a<b>c</b>" the runs begin at 0 and 4, since sourceBegin
  // counts the tag's bytes too. Neighbouring tags leave no empty runs.
  auto flush = [&](std::size_t nextBegin) {
    if (!pending.text.empty()) runs.push_back(pending);
    pending = TextRun{};
    pending.sourceBegin = nextBegin;
    pending.bold = stack.empty() ? baseBold : stack.back().bold;
    if (!stack.empty()) {
      pending.color = stack.back().color;
      pending.size = stack.back().size;
    }
  };
  std::size_t i = 0;
  while (i < source.size()) {
    if (source[i] == '<') {
      const std::size_t length = ReadTag(source.substr(i), stack, baseBold);
      if (length > 0) {
        flush(i + length);
        i += length;
        continue;
      }
    }
    // Only the '<' of a refused tag is copied, and scanning resumes right after it, so in "<<b>"
    // the second '<' still opens bold.
    pending.text.push_back(source[i]);
    ++i;
  }
  flush(source.size());
  return runs;
}

}  // namespace engine::ui
