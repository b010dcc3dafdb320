/*
 * Turns styled runs into placed pieces of text. LayoutText has SplitSegments cut the runs into
 * words, spaces and breaks, fills the lines from left to right, and shifts the pieces for the
 * anchor in a last pass, since alignment needs the final line widths and total height. Sizes come
 * from the caller's TextMetrics, so a result holds only for the metrics it was made with.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Points into the caller's runs, so it is valid only while that vector stays alive and unchanged.
struct Segment {
  std::string_view text;
  const TextRun* run;
  std::size_t sourceBegin;
  enum class Kind { Word, Space, Break } kind;
};

// Only ' ' and '\n' separate; a tab stays in its word. "a  b\n" gives a word, one two-byte space,
// a word and a break. A style change inside a word gives two word segments.
std::vector<Segment> SplitSegments(const std::vector<TextRun>& runs) {
  std::vector<Segment> segments;
  for (const TextRun& run : runs) {
    const std::string_view text = run.text;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        segments.push_back({text.substr(i, 1), &run, run.sourceBegin + i, Segment::Kind::Break});
        ++i;
        continue;
      }
      const bool space = text[i] == ' ';
      std::size_t j = i;
      while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
      segments.push_back({text.substr(i, j - i), &run, run.sourceBegin + i,
                          space ? Segment::Kind::Space : Segment::Kind::Word});
      i = j;
    }
  }
  return segments;
}

// The source offsets must join up as well: a piece keeps one sourceBegin, so byte k of its text
// has to be byte sourceBegin + k of the source.
bool SameStyle(const PlacedText& a, const Segment& s, float size) {
  return a.bold == s.run->bold && a.color == s.run->color && a.size == size &&
         a.sourceBegin + a.text.size() == s.sourceBegin;
}

}  // namespace

TextAnchor MirroredAnchor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
      return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
      return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
      return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
      return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
      return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
      return TextAnchor::LowerLeft;
    default:
      return anchor;
  }
}

glm::vec2 AnchorFactors(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                            float width, glm::vec2 box, TextMetrics& metrics) {
  TextLayoutResult result;
  std::vector<float> lineWidths;  // without trailing spaces
  float penX = 0.0f;
  float visibleWidth = 0.0f;
  float lineHeight = 0.0f;
  std::size_t line = 0;
  bool lineHasWord = false;
  bool wrapped = false;  // the current line began by wrapping

  auto endLine = [&](bool byWrap) {
    wrapped = byWrap;
    // A line without text still takes the height of a space at the default size.
    if (lineHeight <= 0.0f) lineHeight = metrics.Measure(" ", options.size, false).y;
    result.lineHeights.push_back(lineHeight);
    lineWidths.push_back(visibleWidth);
    penX = visibleWidth = lineHeight = 0.0f;
    lineHasWord = false;
    ++line;
  };

  for (const Segment& s : SplitSegments(runs)) {
    if (s.kind == Segment::Kind::Break) {
      endLine(false);
      continue;
    }
    const float size = s.run->size.value_or(options.size);
    const glm::vec2 measured = metrics.Measure(s.text, size, s.run->bold);
    // Without lineHasWord, a word wider than the box would leave an empty line above it.
    if (s.kind == Segment::Kind::Word && options.wrap && lineHasWord && penX + measured.x > width) {
      endLine(true);
    }
    // Spaces that would start a wrapped line are dropped.
    if (s.kind == Segment::Kind::Space && !lineHasWord && wrapped) continue;
    if (!result.pieces.empty() && result.pieces.back().line == line &&
        SameStyle(result.pieces.back(), s, size)) {
      result.pieces.back().text.append(s.text);
      result.pieces.back().width += measured.x;
    } else {
      result.pieces.push_back({std::string(s.text),
                               {penX, 0.0f},
                               measured.x,
                               size,
                               s.run->bold,
                               s.run->color,
                               s.sourceBegin,
                               line});
    }
    penX += measured.x;
    lineHeight = std::max(lineHeight, measured.y);
    if (s.kind == Segment::Kind::Word) {
      // Moves only at words, so trailing spaces do not shift a centred or right-aligned line.
      visibleWidth = penX;
      lineHasWord = true;
    }
  }
  // Closes the last line, and gives even an empty text one line, which max_element below depends
  // on.
  endLine(false);

  float top = 0.0f;
  for (float h : result.lineHeights) {
    result.lineTops.push_back(top);
    top += h * options.lineSpacing;
  }
  // The last line carries no extra spacing: two lines of 40 at 1.5 end at 120, less 20, so 100.
  const float totalHeight = result.lineHeights.empty()
                                ? 0.0f
                                : top - result.lineHeights.back() * (options.lineSpacing - 1.0f);
  result.extent = {*std::max_element(lineWidths.begin(), lineWidths.end()), totalHeight};

  const glm::vec2 factors = AnchorFactors(options.anchor);
  // Negative when the text is taller than the box; a middle anchor then overflows equally above
  // and below.
  const float offsetY = (box.y - totalHeight) * factors.y;
  const float alignX = factors.x;
  for (PlacedText& piece : result.pieces) {
    const float lineTop = result.lineTops[piece.line];
    const float lineH = result.lineHeights[piece.line];
    const float pieceH = metrics.Measure(" ", piece.size, piece.bold).y;
    piece.position.x += (box.x - lineWidths[piece.line]) * alignX;
    // Pieces of a smaller size sit on the line's bottom.
    piece.position.y = offsetY + lineTop + (lineH - pieceH);
  }
  return result;
}

}  // namespace engine::ui
