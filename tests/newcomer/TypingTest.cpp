#include <string>

#include "NewcomerWorld.h"
#include "engine/ui/InputField.h"

namespace newcomer {
namespace {

std::string FieldText(MenuWorld& m, const std::string& path) {
  engine::GameObject* field = m.Find(path);
  return field != nullptr ? field->GetComponent<engine::ui::InputField>()->text() : "(none)";
}

// Letters typed into a focused field are the field's: "t" opens no loading panel, "s" and
// the rest reach no debug key, and the text is what was typed.
TEST(Typing, ANameAndAFeedbackSentenceTypedIntoFocusedFieldsOpenNothing) {
  MenuWorld m;
  m.Load();
  m.Tap("ComputerButton");
  m.Tap("PlayWithComputerMenu/NamesButton");
  m.Tap("NameSelectionMenu/Field");
  TypeWithKeys(m, "Matt");
  EXPECT_EQ(FieldText(m, "NameSelectionMenu/Field"), "Matt");
  EXPECT_FALSE(m.Shown("LoadingPanel"));
  EXPECT_EQ(QVPrefs::GetString("RedTokenName", ""), "Matt");
  PressBack(m);  // ends the edit
  PressBack(m);  // closes the names
  PressBack(m);  // back to the start panel

  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/OpenFeedback");
  m.Tap("FeedbackMenu/MessageField");
  const std::string sentence = "The Tutorial is great but the tokens are tiny";
  TypeWithKeys(m, sentence);
  EXPECT_EQ(FieldText(m, "FeedbackMenu/MessageField"), sentence);
  EXPECT_FALSE(m.Shown("LoadingPanel"));
  EXPECT_TRUE(m.Shown("FeedbackMenu"));
}

// Outside a field the T key still opens its loading panel; with two open, each Cancel closes
// the panel it sits on, so none is left covering the menu.
TEST(Typing, EveryLoadingPanelClosesByItsOwnCancel) {
  MenuWorld m;
  m.Load();
  for (int i = 0; i < 2; ++i) {
    m.runner().PressKey(engine::Key::T);
    m.Step(2);
  }
  int open = 0;
  for (const auto& o : m.world().Objects()) open += o->Name() == "LoadingPanel" ? 1 : 0;
  ASSERT_EQ(open, 2);
  m.Tap("LoadingPanel/CancelButton");
  EXPECT_TRUE(m.Shown("LoadingPanel"));
  m.Tap("LoadingPanel/CancelButton");
  EXPECT_FALSE(m.Shown("LoadingPanel"));
}

}  // namespace
}  // namespace newcomer
