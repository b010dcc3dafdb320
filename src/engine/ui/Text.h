#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text label. With rich text on, <b>, <color=...> and <size=...> tags style parts of it.
class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  float fontSize = 32.0f;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1.0f;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  // Truncate leaves out the lines that do not fit the rectangle's height.
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;

  Text() { raycastTarget = false; }

  // Lays the text out in its rectangle with the metrics (as the canvas does before painting).
  const TextLayoutResult& Layout(TextMetrics& metrics);
  const TextLayoutResult& lastLayout() const { return layout_; }
  // Where a caret before the byte offset goes: top-left and height, canvas units relative to
  // the rectangle's top-left, from the last layout.
  Rect CaretAt(std::size_t byteOffset, TextMetrics& metrics) const;

  glm::vec2 PreferredSize(TextMetrics& metrics, float width) override;
  // The size the text needs on one line per paragraph (no wrapping), measured as its canvas
  // draws it; with no canvas above it, by the estimate. For fitting a box to a text by hand.
  float preferredWidth();
  float preferredHeight();
  void OnRectResolved(TextMetrics& metrics) override { Layout(metrics); }

 protected:
  void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                  bool shadowPass) override;

 private:
  TextLayoutResult Compute(TextMetrics& metrics, float width, glm::vec2 box) const;
  TextLayoutResult layout_;
};

}  // namespace engine::ui
