#pragma once

#include <string>
#include <vector>

#include "engine/core/WorldStatic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text label. With rich text on, <b>, <color=...> and <size=...> tags style parts of it.
// `text` is the English source; the label shows its translation in the current language
// (engine/i18n), looked up at every layout, so a change of language shows at the next frame.
class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  // Values for the placeholders {0}, {1}, ... of the text, put into its translation; each is
  // looked up too, so an item's name shows translated while a number stays as it is.
  std::vector<std::string> args;
  // Every text's size is multiplied by this (the settings' larger text); fitting keeps the
  // larger texts in their boxes.
  static inline WorldStatic<float> textScale{1.0f};
  // Off for what the player typed (input fields, names): shown as it is.
  bool translate = true;
  float fontSize = 32.0f;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1.0f;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  // Truncate leaves out the lines that do not fit the rectangle's height.
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  // A text too big for its rectangle is drawn smaller, down to this share of its size; one
  // that still does not fit (a word too wide, more lines than the box holds) shows as much of
  // it as fits and an ellipsis. 1 turns fitting off. Rectangles without an area (sized by
  // their text) are never fitted; a rich text is only made smaller.
  float minimumScale = 0.6f;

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
  // What the label shows: the translation of its text, or the text itself.
  std::string shownText() const;
  // The size it is drawn at before fitting: fontSize times the text scale.
  float ShownSize() const;

 protected:
  void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                  bool shadowPass) override;

 private:
  TextLayoutResult Compute(TextMetrics& metrics, const std::string& shown, float size, float width,
                           glm::vec2 box) const;
  // Lays the text out smaller, or cut with an ellipsis, when it does not fit the rectangle.
  void Fit(TextMetrics& metrics, const std::string& shown, glm::vec2 box);
  TextLayoutResult layout_;
};

}  // namespace engine::ui
