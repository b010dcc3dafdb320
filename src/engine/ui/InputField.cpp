/*
 * Edits one line of UTF-8 text in text_, with caret_ and anchor_ as byte offsets that have to stay
 * on code point starts. While focused, Update turns typed text and keys into Insert, Erase and
 * MoveCaret; edits that change the text end in Changed, which restarts the blink and tells the
 * listeners. Before child layout the text is copied into the label and slid to show the caret, and
 * InputCaret then paints the caret or selection from the field's state. Focus begins in OnSelect
 * or ActivateInputField and ends in DeactivateInputField, which gives the keyboard back.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In "é" (C3 A9), C3 masks to
// C0 and starts the character, while A9 masks to 80 and continues it.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Steps back over continuation bytes to the start of the character before `at`: in "aé" (3 bytes),
// 3 gives 1, then 1 gives 0.
std::size_t PreviousCodePoint(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  std::size_t i = at - 1;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}

std::size_t NextCodePoint(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  std::size_t i = at + 1;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

// Keeps the first `limit` code points.
void CutToCodePoints(std::string& s, std::size_t limit) {
  // The cut falls at the start of the first code point past the limit, so no character is split; a
  // limit of 0 empties the string.
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); i = NextCodePoint(s, i)) {
    if (count == limit) {
      s.resize(i);
      return;
    }
    ++count;
  }
}

// Typed text without control characters (one line: no line breaks either).
std::string Printable(const std::string& typed) {
  std::string out;
  for (char c : typed) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20u && u != 0x7Fu) out.push_back(c);
  }
  return out;
}

// Seconds for one blink, half lit and half dark.
constexpr double kBlinkPeriod = 1.0;

}  // namespace

void InputField::SetTextWithoutNotify(std::string text) {
  text = Printable(text);
  if (characterLimit > 0) CutToCodePoints(text, static_cast<std::size_t>(characterLimit));
  text_ = std::move(text);
  // The caret may now lie past the end or inside a multi-byte character of the new text, so it is
  // clamped, then moved back to a character start. The selection is dropped.
  if (caret_ > text_.size()) caret_ = text_.size();
  while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
  anchor_ = caret_;
}

void InputField::SetText(std::string text) {
  const std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  // Compared after filtering and cutting: with a limit of 3 and "abc" held, setting "abcd" tells
  // nobody.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Touch() {
  lastEdit_ = world().time().realtimeSinceStartup;
}

void InputField::Changed() {
  Touch();
  onValueChanged.Invoke(text_);
}

bool InputField::CutSelection() {
  if (!HasSelection()) return false;
  const std::size_t from = selectionStart();
  text_.erase(from, selectionEnd() - from);
  caret_ = anchor_ = from;
  return true;
}

void InputField::MoveCaret(std::size_t to) {
  caret_ = anchor_ = to;
  Touch();
}

void InputField::Insert(const std::string& typed) {
  std::string piece = Printable(typed);
  if (piece.empty()) return;
  // The selection goes first, so that the room it frees counts towards the limit.
  const bool cut = CutSelection();
  if (characterLimit > 0) {
    const std::size_t have = CodePointCount(text_);
    const auto limit = static_cast<std::size_t>(characterLimit);
    // With a limit of 10 and 8 code points left in the text, a piece of 5 is cut to 2.
    CutToCodePoints(piece, have >= limit ? 0 : limit - have);
  }
  if (piece.empty()) {
    // Nothing fitted, but a removed selection still changed the text.
    if (cut) Changed();
    return;
  }
  text_.insert(caret_, piece);
  caret_ += piece.size();
  anchor_ = caret_;
  Changed();
}

// A selection takes precedence over the given range, which the caller worked out from the caret.
// At either end of the text the range is empty, and no event is sent.
void InputField::Erase(std::size_t from, std::size_t to) {
  if (CutSelection()) {
    Changed();
    return;
  }
  if (from >= to) return;
  text_.erase(from, to - from);
  caret_ = anchor_ = from;
  Changed();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (Selected() != this) {
    SetSelected(this);  // calls OnSelect
    return;
  }
  // Still selected but no longer editing: focus resumes with the caret where it was, since
  // OnSelect does not run.
  focused_ = true;
  world().TakeKeyboard(*this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before SetSelected, so that an OnDeselect arriving from there stops at the check above
  // and onEndEdit is sent once.
  focused_ = false;
  world().ReleaseKeyboard(*this);
  anchor_ = caret_;
  if (Selected() == this) SetSelected(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  world().TakeKeyboard(*this);
  caret_ = text_.size();
  anchor_ = onFocusSelectAll ? 0 : caret_;
  // Lets OnPointerDown recognise the press that gave the focus and leave the whole-text selection
  // alone.
  focusFrame_ = world().time().frameCount;
  Touch();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  // A press inside the focused field puts the caret where it landed; so does the press that
  // focuses it, unless that press selects the whole text.
  const Text* label = textComponent.Get();
  const RectTransform* rt = label != nullptr ? label->GetComponent<RectTransform>() : nullptr;
  if (!focused_ || rt == nullptr) return;
  if (onFocusSelectAll && focusFrame_ == world().time().frameCount) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  FallbackTextMetrics estimate;
  TextMetrics& metrics = canvas != nullptr ? canvas->Metrics() : estimate;
  const float x = event.position.x - rt->rect().x;
  float nearest = std::numeric_limits<float>::infinity();
  // Tries each character boundary, the end of the text included, and keeps the nearest. On a tie
  // the earlier one stays, because the comparison is strict.
  for (std::size_t at = 0;; at = NextCodePoint(text_, at)) {
    const float distance = std::abs(label->CaretAt(at, metrics).x - x);
    if (distance < nearest) {
      nearest = distance;
      caret_ = at;
    }
    if (at >= text_.size()) break;
  }
  // The loop moved only caret_; this brings anchor_ along, so that no selection is left.
  MoveCaret(caret_);
}

void InputField::OnDeselect() {
  DeactivateInputField();
}

void InputField::Start() {
  Text* label = textComponent.Get();
  // A label that already has a caret keeps it, so a second Start adds no other.
  if (label == nullptr || label->GetComponent<InputCaret>() != nullptr) return;
  InputCaret& caret = label->gameObject().AddComponent<InputCaret>();
  caret.field = this;
  caret.color = label->color;
}

void InputField::Update(float deltaTime) {
  (void)deltaTime;
  if (!focused_) return;
  // A field disabled during an edit gives up the keyboard and still sends onEndEdit.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  world().input().textInputWanted = true;
  if (!Input::InputString().empty()) Insert(Input::InputString());
  // The range is worked out after Insert has run, so text typed in the same frame is taken into
  // account.
  if (Input::GetTypingKeyDown(Key::Backspace)) Erase(PreviousCodePoint(text_, caret_), caret_);
  if (Input::GetTypingKeyDown(Key::Delete)) Erase(caret_, NextCodePoint(text_, caret_));
  // With a selection, Left and Right end it at its start or its end.
  if (Input::GetTypingKeyDown(Key::Left)) {
    MoveCaret(HasSelection() ? selectionStart() : PreviousCodePoint(text_, caret_));
  }
  if (Input::GetTypingKeyDown(Key::Right)) {
    MoveCaret(HasSelection() ? selectionEnd() : NextCodePoint(text_, caret_));
  }
  if (Input::GetTypingKeyDown(Key::Home)) MoveCaret(0);
  if (Input::GetTypingKeyDown(Key::End)) MoveCaret(text_.size());
  if (Input::GetTypingKeyDown(Key::Return) || Input::GetTypingKeyDown(Key::Escape)) {
    DeactivateInputField();
  }
}

void InputField::BeforeChildLayout(TextMetrics& metrics) {
  Selectable::BeforeChildLayout(metrics);
  if (Text* label = textComponent.Get()) {
    // Caret positions are byte offsets into text_, so the label has to show exactly that string,
    // with typed tags left as plain characters.
    label->supportRichText = false;
    label->text = text_;
    ScrollToCaret(*label, metrics);
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ScrollToCaret(Text& label, TextMetrics& metrics) {
  RectTransform* rt = label.GetComponent<RectTransform>();
  if (rt == nullptr || label.horizontalOverflow != Text::HorizontalOverflow::Overflow) return;
  // The label's width is what shows; the text slides left under it so the caret stays in view,
  // and back when there is room again.
  const float visible = rt->rect().w;
  const float full = metrics.Measure(text_, label.fontSize, label.bold).x;
  const float caretX =
      metrics.Measure(std::string_view(text_).substr(0, caret_), label.fontSize, label.bold).x;
  // With 200 visible and the caret at 260, the scroll becomes 60. If deleting then leaves 40 units
  // of text, the next line gives 40 and the clamp brings it to 0, as everything fits.
  if (caretX - scroll_ > visible) scroll_ = caretX - visible;
  if (caretX < scroll_) scroll_ = caretX;
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, full - visible));
  rt->anchoredPosition.x = -scroll_;
}

void InputCaret::PaintShape(PaintContext& context, const Rect& screen, glm::vec4 paintColor,
                            bool shadowPass) {
  const InputField* owner = field.Get();
  const Text* label = GetComponent<Text>();
  if (shadowPass || owner == nullptr || label == nullptr || !owner->isFocused()) return;
  if (owner->HasSelection()) {
    // The selection is marked with a band behind the caret's height; it does not blink.
    const Rect from = label->CaretAt(owner->selectionStart(), context.metrics);
    // Both ends are measured in canvas units from the label's corner, then scaled to pixels: 10 to
    // 40 at scale 2 is a band 60 pixels wide.
    const Rect to = label->CaretAt(owner->selectionEnd(), context.metrics);
    context.painter.FillRect({screen.x + from.x * context.scale, screen.y + from.y * context.scale,
                              (to.x - from.x) * context.scale, from.h * context.scale},
                             owner->selectionColor);
    return;
  }
  const double sinceEdit = context.realtime - owner->lastEditTime();
  // Counting from the last edit keeps the caret lit while typing: 0.3 s after it is lit, 0.7 s
  // dark, 1.2 s lit again.
  if (std::fmod(sinceEdit, kBlinkPeriod) >= kBlinkPeriod * 0.5) return;
  const Rect at = label->CaretAt(owner->caretPosition(), context.metrics);
  context.painter.FillRect({screen.x + at.x * context.scale, screen.y + at.y * context.scale,
                            width * context.scale, at.h * context.scale},
                           paintColor);
}

}  // namespace engine::ui
