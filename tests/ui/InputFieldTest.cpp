#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Texts of size 52, for round numbers in the text measures.
constexpr WidgetStyle kStyle{.labelSize = 52.0f};

struct FieldScene : UiTestScene {
  InputField& field = CreateInputField(root(), "Name", "Player 1", kStyle);
  std::vector<std::string> changes;
  std::vector<std::string> ends;

  FieldScene() {
    field.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {600, 120});
    field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }
  // The world ends after these members: an edit still open then must not report into them.
  ~FieldScene() {
    field.onValueChanged.RemoveAllListeners();
    field.onEndEdit.RemoveAllListeners();
  }
  void Type(const std::string& text) {
    runner.TypeText(text);
    runner.Step(1);
  }
  void Press(Key key) {
    runner.PressKey(key);
    runner.Step(2);
  }
};

}  // namespace

TEST(InputFieldTest, TapFocusesThenTypingAndBackspaceEditAtTheCaret) {
  FieldScene s;
  s.Type("ignored");  // not focused yet
  EXPECT_EQ(s.field.text(), "");
  s.Tap({300, 60});
  ASSERT_TRUE(s.field.isFocused());
  s.Type("Anne");
  s.Press(Key::Backspace);
  s.Type("a");
  EXPECT_EQ(s.field.text(), "Anna");
  s.Press(Key::Home);
  s.Press(Key::Right);
  s.Type("-");
  s.Press(Key::Delete);
  EXPECT_EQ(s.field.text(), "A-na");
  EXPECT_EQ(s.field.caretPosition(), 2u);
  EXPECT_EQ(s.changes, (std::vector<std::string>{"Anne", "Ann", "Anna", "A-nna", "A-na"}));
  s.Press(Key::Return);
  EXPECT_FALSE(s.field.isFocused());
  EXPECT_EQ(s.ends, (std::vector<std::string>{"A-na"}));
  s.Type("more");
  EXPECT_EQ(s.field.text(), "A-na");
}

// The back end shows a soft keyboard exactly while a field is focused.
TEST(InputFieldTest, AFocusedFieldAsksForTextInputEveryFrameUntilTheEditEnds) {
  FieldScene s;
  s.runner.Step();
  EXPECT_FALSE(s.runner.world().input().textInputWanted);
  s.Tap({300, 60});
  s.runner.Step();
  EXPECT_TRUE(s.runner.world().input().textInputWanted);
  s.Press(Key::Return);
  s.runner.Step();
  EXPECT_FALSE(s.runner.world().input().textInputWanted);
}

TEST(InputFieldTest, CharacterLimitAndMultiByteLettersCountAsOne) {
  FieldScene s;
  s.field.characterLimit = 4;
  s.Tap({300, 60});
  s.Type("Zoë!!");  // cut at four letters
  EXPECT_EQ(s.field.text(), "Zoë!");
  s.Press(Key::Backspace);
  s.Press(Key::Backspace);  // removes both bytes of the ë
  EXPECT_EQ(s.field.text(), "Zo");
  s.Type("\n\tx");  // control characters never go in
  EXPECT_EQ(s.field.text(), "Zox");
  s.field.SetText("far too long");
  EXPECT_EQ(s.field.text(), "far ");
  EXPECT_LE(s.field.caretPosition(), s.field.text().size());
}

TEST(InputFieldTest, PressElsewhereEndsTheEditAndDisabledFieldsStayUnfocused) {
  FieldScene s;
  Button& other = CreateButton(s.root(), "Ok", "OK");
  other.GetComponent<RectTransform>()->Place({0, 0}, {0, 500}, {300, 120});
  s.Tap({300, 60});
  s.Type("Bo");
  s.Tap({150, 560});
  EXPECT_FALSE(s.field.isFocused());
  EXPECT_EQ(s.ends, (std::vector<std::string>{"Bo"}));
  // A tap on empty canvas space also ends an edit.
  s.Tap({300, 60});
  s.Tap({900, 1500});
  EXPECT_FALSE(s.field.isFocused());
  EXPECT_EQ(s.ends.size(), 2u);

  s.field.interactable = false;
  s.Tap({300, 60});
  EXPECT_FALSE(s.field.isFocused());
  s.field.ActivateInputField();
  EXPECT_FALSE(s.field.isFocused());
}

TEST(InputFieldTest, LabelMirrorsTheTextAndPlaceholderShowsWhileEmpty) {
  FieldScene s;
  Text& label = *s.field.textComponent.Get();
  Graphic& hint = *s.field.placeholder.Get();
  s.canvas.LayoutNow();
  EXPECT_TRUE(hint.Enabled());
  s.field.SetText("<b>Raj</b>");
  s.canvas.LayoutNow();
  EXPECT_FALSE(hint.Enabled());
  EXPECT_EQ(label.text, "<b>Raj</b>");
  // Shown as typed: markup in a name is not interpreted.
  ASSERT_EQ(label.lastLayout().pieces.size(), 1u);
  EXPECT_EQ(label.lastLayout().pieces[0].text, "<b>Raj</b>");
  EXPECT_EQ(s.changes, (std::vector<std::string>{"<b>Raj</b>"}));
}

TEST(InputFieldTest, LongTextSlidesSoTheCaretStaysInView) {
  FieldScene s;
  RectTransform& label = *s.field.textComponent->GetComponent<RectTransform>();
  s.Tap({300, 60});
  // 30 letters of 26 units (the estimate at size 52) in a text area 536 wide.
  s.Type(std::string(30, 'm'));
  s.canvas.LayoutNow();
  EXPECT_FLOAT_EQ(label.anchoredPosition.x, -(30 * 26.0f - 536.0f));
  s.Press(Key::Home);
  s.canvas.LayoutNow();
  EXPECT_FLOAT_EQ(label.anchoredPosition.x, 0.0f);
  s.Press(Key::End);
  for (int i = 0; i < 10; ++i) s.Press(Key::Backspace);  // 20 letters fit again
  s.canvas.LayoutNow();
  EXPECT_FLOAT_EQ(label.anchoredPosition.x, 0.0f);
}

TEST(InputFieldTest, PressPutsTheCaretBetweenTheNearestLetters) {
  FieldScene s;
  s.field.onFocusSelectAll = false;  // so the focusing press places the caret too
  s.field.SetText("abcdef");
  s.canvas.LayoutNow();
  // Letters are 26 units wide from x 32 (the text area's inset): 32 + 2 * 26 + 5 is nearest
  // the gap after "ab".
  s.Tap({32 + 2 * 26 + 5, 60});
  ASSERT_TRUE(s.field.isFocused());
  EXPECT_EQ(s.field.caretPosition(), 2u);
  s.Type("X");
  EXPECT_EQ(s.field.text(), "abXcdef");
  s.Tap({590, 60});  // past the end
  EXPECT_EQ(s.field.caretPosition(), s.field.text().size());
}

// A press on a field with a starting text selects all of it, so typing replaces it; the keys
// and a second press end the selection in the expected places.
TEST(InputFieldTest, FocusSelectsTheWholeTextAndTheFirstEditReplacesIt) {
  const struct {
    const char* name;
    std::vector<Key> keys;
    const char* typed;
    const char* result;
  } cases[] = {
      {"typing replaces it", {}, "Asha", "Asha"},
      {"backspace clears it", {Key::Backspace}, "", ""},
      {"delete clears it", {Key::Delete}, "", ""},
      {"left goes to its start", {Key::Left}, "A ", "A Player 1"},
      {"right goes to its end", {Key::Right}, "!", "Player 1!"},
      {"home ends it too", {Key::Home}, "_", "_Player 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScene s;
    s.field.SetText("Player 1");
    s.changes.clear();
    s.Tap({300, 60});
    ASSERT_TRUE(s.field.isFocused());
    EXPECT_EQ(s.field.selectionStart(), 0u);
    EXPECT_EQ(s.field.selectionEnd(), 8u);
    for (Key key : c.keys) s.Press(key);
    if (*c.typed != '\0') s.Type(c.typed);
    EXPECT_EQ(s.field.text(), c.result);
    EXPECT_FALSE(s.field.HasSelection());
    if (c.keys.empty()) {
      EXPECT_EQ(s.changes, (std::vector<std::string>{"Asha"})) << "one change, not two";
    }
  }
}

TEST(InputFieldTest, ASecondPressPlacesTheCaretAndSelectAllCanBeOff) {
  FieldScene s;
  s.field.SetText("Player 1");
  s.Tap({300, 60});
  ASSERT_TRUE(s.field.HasSelection());
  s.Tap({2, 60});  // at the text's start
  EXPECT_FALSE(s.field.HasSelection());
  s.Type("A");
  EXPECT_EQ(s.field.text(), "APlayer 1");
  s.Press(Key::Return);

  FieldScene plain;
  plain.field.onFocusSelectAll = false;
  plain.field.SetText("Player 1");
  plain.Tap({590, 60});
  EXPECT_FALSE(plain.field.HasSelection());
  plain.Type("!");
  EXPECT_EQ(plain.field.text(), "Player 1!");
}

// The selection's room counts towards the limit: replacing a full field works.
TEST(InputFieldTest, TypingOverASelectionInAFullFieldReplacesIt) {
  FieldScene s;
  s.field.characterLimit = 8;
  s.field.SetText("Player 1");
  s.Tap({300, 60});
  s.Type("Asha the Great");
  EXPECT_EQ(s.field.text(), "Asha the");
}
