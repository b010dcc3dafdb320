#include "engine/ui/Text.h"

#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::string Text::shownText() const {
  if (!translate) return text;
  if (args.empty()) return i18n::Translate(text);
  std::vector<std::string> shownArgs;
  shownArgs.reserve(args.size());
  for (const std::string& arg : args) shownArgs.push_back(i18n::Translate(arg));
  return i18n::Format(text, shownArgs);
}

TextLayoutResult Text::Compute(TextMetrics& metrics, float width, glm::vec2 box) const {
  const std::string shown = shownText();
  const std::vector<TextRun> runs =
      supportRichText ? ParseRichText(shown, bold) : PlainRuns(shown, bold);
  TextLayoutOptions options;
  options.size = fontSize;
  options.lineSpacing = lineSpacing;
  options.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  options.anchor = alignment;
  return LayoutText(runs, options, width, box, metrics);
}

const TextLayoutResult& Text::Layout(TextMetrics& metrics) {
  const RectTransform* rt = rectTransform();
  const Rect r = rt != nullptr ? rt->rect() : Rect{};
  layout_ = Compute(metrics, r.w, {r.w, r.h});
  if (verticalOverflow == VerticalOverflow::Truncate) {
    std::erase_if(layout_.pieces, [&](const PlacedText& p) {
      return layout_.lineTops[p.line] + layout_.lineHeights[p.line] > r.h + 0.01f;
    });
  }
  return layout_;
}

glm::vec2 Text::PreferredSize(TextMetrics& metrics, float width) {
  const bool wraps = horizontalOverflow == HorizontalOverflow::Wrap && width >= 0.0f;
  const float limit = wraps ? width : std::numeric_limits<float>::infinity();
  return Compute(metrics, limit, {0.0f, 0.0f}).extent;
}

namespace {
glm::vec2 UnwrappedSize(Text& text) {
  Canvas* canvas = text.GetComponentInParent<Canvas>();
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
    if (p.sourceBegin <= byteOffset) host = &p;
  }
  if (host == nullptr) {
    // Empty text: the caret stands where the first character would.
    const float h = metrics.Measure(" ", fontSize, bold).y;
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const glm::vec2 factors = AnchorFactors(alignment);
    return {r.w * factors.x, (r.h - h) * factors.y, 0.0f, h};
  }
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
    if (!shadowPass && p.color) c = glm::vec4(glm::vec3(*p.color), p.color->a * paintColor.a);
    const glm::vec2 at{screen.x + p.position.x * context.scale,
                       screen.y + p.position.y * context.scale};
    context.painter.DrawText(p.text, at, p.size * context.scale, c, TextAlign::Left, p.bold);
  }
}

}  // namespace engine::ui
