/*
 * Lays out and paints a label, and answers size and caret questions about it. Compute is the
 * shared step that turns a string into runs and then into placed pieces without storing them.
 * Layout stores its result in layout_, lets Fit shrink or cut it, and then drops lines if asked;
 * CaretAt and PaintShape read those stored pieces, so Layout has to run first and again after a
 * change. PreferredSize measures through Compute and leaves layout_ as it was.
 */
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/render/TextCut.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Text::ShownSize() const {
  return fontSize * textScale.Get();
}

std::string Text::shownText() const {
  if (!translate) return text;
  if (args.empty()) return i18n::Translate(text);
  std::vector<std::string> shownArgs;
  shownArgs.reserve(args.size());
  // Arguments are translated one by one before they are put into the text, so an argument may
  // itself be a translatable key.
  for (const std::string& arg : args) shownArgs.push_back(i18n::Translate(arg));
  return i18n::Format(text, shownArgs);
}

TextLayoutResult Text::Compute(TextMetrics& metrics, const std::string& shown, float size,
                               float width, glm::vec2 box) const {
  const std::vector<TextRun> runs =
      supportRichText ? ParseRichText(shown, bold) : PlainRuns(shown, bold);
  TextLayoutOptions options;
  options.size = size;
  options.lineSpacing = lineSpacing;
  options.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  const RectTransform* rt = rectTransform();
  // mirrored() comes from the rectangle's last Resolve, so that must precede the layout for the
  // text to line up on the right side.
  options.anchor = rt != nullptr && rt->mirrored() ? MirroredAnchor(alignment) : alignment;
  return LayoutText(runs, options, width, box, metrics);
}

const TextLayoutResult& Text::Layout(TextMetrics& metrics) {
  const RectTransform* rt = rectTransform();
  const Rect r = rt != nullptr ? rt->rect() : Rect{};
  const std::string shown = shownText();
  layout_ = Compute(metrics, shown, ShownSize(), r.w, {r.w, r.h});
  Fit(metrics, shown, {r.w, r.h});
  if (verticalOverflow == VerticalOverflow::Truncate) {
    std::erase_if(layout_.pieces, [&](const PlacedText& p) {
      // Compares the bottom of a piece's line with the box, so a line that is partly outside goes
      // as a whole. This follows Fit, so shrinking gets its chance before lines are lost.
      return layout_.lineTops[p.line] + layout_.lineHeights[p.line] > r.h + 0.01f;
    });
  }
  return layout_;
}

namespace {
constexpr float kSlack = 0.5f;  // canvas units a measure may exceed its box by (rounding)

bool Fits(const TextLayoutResult& layout, glm::vec2 box) {
  return layout.extent.x <= box.x + kSlack && layout.extent.y <= box.y + kSlack;
}

}  // namespace

// Expects layout_ to hold the layout at full size. That one not fitting is what makes 1 a valid
// upper bound for the search, and a minimumScale of 1 or more turns fitting off.
void Text::Fit(TextMetrics& metrics, const std::string& shown, glm::vec2 box) {
  if (minimumScale >= 1.0f || box.x <= 0.0f || box.y <= 0.0f || Fits(layout_, box)) return;
  // The largest size that fits, to a twentieth of the range.
  float fits = minimumScale;
  // Halves the range five times, keeping the largest scale that passed. With minimumScale 0.5 the
  // first try is 0.75; if it fits, the next is 0.875, and the final gap is 0.5 / 32, about 0.016.
  // The minimum itself is not tried in the loop, hence the second check after it.
  float tooBig = 1.0f;
  for (int step = 0; step < 5; ++step) {
    const float middle = (fits + tooBig) * 0.5f;
    if (Fits(Compute(metrics, shown, ShownSize() * middle, box.x, box), box)) {
      fits = middle;
    } else {
      tooBig = middle;
    }
  }
  layout_ = Compute(metrics, shown, ShownSize() * fits, box.x, box);
  // Marked-up text is left uncut, because a cut could fall inside a tag or drop a closing one.
  if (Fits(layout_, box) || (supportRichText && shown.find('<') != std::string::npos)) return;
  // Still too big at the smallest size (a word too wide, or more lines than the box holds):
  // as much of it as fits, and an ellipsis.
  const float size = ShownSize() * fits;
  const std::string cut = CutWithEllipsis(shown, [&](const std::string& start) {
    return Fits(Compute(metrics, start, size, box.x, box), box);
  });
  layout_ = Compute(metrics, cut, size, box.x, box);
}

// A negative width means no limit, as does an overflow mode other than Wrap; only explicit line
// breaks can then matter. The size is taken at full scale, without the shrinking that Fit may
// apply.
glm::vec2 Text::PreferredSize(TextMetrics& metrics, float width) {
  const bool wraps = horizontalOverflow == HorizontalOverflow::Wrap && width >= 0.0f;
  const float limit = wraps ? width : std::numeric_limits<float>::infinity();
  return Compute(metrics, shownText(), ShownSize(), limit, {0.0f, 0.0f}).extent;
}

namespace {
glm::vec2 UnwrappedSize(Text& text) {
  Canvas* canvas = text.GetComponentInParent<Canvas>();
  // Stands in for a label that is not under a canvas, so the result is then an estimate.
  FallbackTextMetrics estimate;
  TextMetrics& metrics = canvas != nullptr ? canvas->Metrics() : estimate;
  return text.PreferredSize(metrics, -1.0f);
}
}  // namespace

float Text::preferredWidth() {
  return UnwrappedSize(*this).x;
}
float Text::preferredHeight() {
  return UnwrappedSize(*this).y;
}

Rect Text::CaretAt(std::size_t byteOffset, TextMetrics& metrics) const {
  const PlacedText* host = nullptr;
  for (const PlacedText& p : layout_.pieces) {
    // No break: the last piece that begins at or before the offset wins, so an offset where two
    // pieces meet puts the caret at the start of the later one.
    if (p.sourceBegin <= byteOffset) host = &p;
  }
  if (host == nullptr) {
    // Empty text: the caret stands where the first character would.
    const float h = metrics.Measure(" ", ShownSize(), bold).y;
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const glm::vec2 factors = AnchorFactors(alignment);
    return {r.w * factors.x, (r.h - h) * factors.y, 0.0f, h};
  }
  // An offset past the piece's text, such as one inside a tag that follows it, is held at the
  // piece's end.
  const std::size_t inPiece = std::min(byteOffset - host->sourceBegin, host->text.size());
  const float x =
      metrics.Measure(std::string_view(host->text).substr(0, inPiece), host->size, host->bold).x;
  return {host->position.x + x, host->position.y, 0.0f,
          metrics.Measure(" ", host->size, host->bold).y};
}

void Text::PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                      bool shadowPass) {
  for (const PlacedText& p : layout_.pieces) {
    glm::vec4 c = paintColor;
    // A run's own colour replaces the label's but still fades with it: alpha 0.5 in both gives
    // 0.25. The shadow pass ignores run colours so that the shadow keeps one colour.
    if (!shadowPass && p.color) c = glm::vec4(glm::vec3(*p.color), p.color->a * paintColor.a);
    const glm::vec2 at{screen.x + p.position.x * context.scale,
                       screen.y + p.position.y * context.scale};
    // Left, whatever the label's alignment, because the layout has already worked it into each
    // piece's position.
    context.painter.DrawText(p.text, at, p.size * context.scale, c, TextAlign::Left, p.bold);
  }
}

}  // namespace engine::ui
