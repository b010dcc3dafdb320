#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

// One line of editable text. A press focuses it and, with `onFocusSelectAll`, selects the whole
// text, so the first thing typed replaces a starting text such as "Player 1". While focused,
// typed text goes in at the caret (replacing the selection), Backspace and Delete remove the
// selection or a character before or after the caret, Left, Right, Home and End move it (and
// end the selection), a press inside places it, and Return, Escape (or a press elsewhere) end the
// edit. A focused field takes the keyboard (World::TakeKeyboard): its keys reach nothing else. The
// text label shows the text and the placeholder shows while it is empty; a label that does not wrap
// is slid sideways so the caret stays in view (put it in a masked area).
class InputField : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // code points; 0 is no limit
  bool onFocusSelectAll = true;
  glm::vec4 selectionColor{0.66f, 0.81f, 1.0f, 0.45f};

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit) and tells the listeners when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  std::size_t caretPosition() const { return caret_; }  // byte offset, on a code point
  // The selected bytes [selectionStart, selectionEnd); empty when both are the caret.
  std::size_t selectionStart() const { return std::min(anchor_, caret_); }
  std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
  bool HasSelection() const { return anchor_ != caret_; }
  // Real time of the last edit or caret move (the caret stays lit just after one).
  double lastEditTime() const { return lastEdit_; }

  void ActivateInputField();
  void DeactivateInputField();

  void Start() override;
  void Update(float deltaTime) override;
  void OnSelect() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDeselect() override;
  void BeforeChildLayout(TextMetrics& metrics) override;

 private:
  void Insert(const std::string& typed);
  void Erase(std::size_t from, std::size_t to);
  // Removes the selected text without telling the listeners; false when nothing was selected.
  bool CutSelection();
  void MoveCaret(std::size_t to);
  void Changed();
  void Touch();
  void ScrollToCaret(Text& label, TextMetrics& metrics);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // the selection's other end
  bool focused_ = false;
  std::uint64_t focusFrame_ = 0;  // the frame in which the field was last focused
  float scroll_ = 0.0f;           // how far the label is slid left, in canvas units
  double lastEdit_ = 0.0;
};

// The blinking caret of an input field, painted over the field's text label (it lives on the
// label's object, after the Text, so it paints on top).
class InputCaret : public Graphic {
 public:
  Ref<InputField> field;
  float width = 3.0f;  // canvas units

  InputCaret() { raycastTarget = false; }

 protected:
  void PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                  bool shadowPass) override;
};

}  // namespace engine::ui
