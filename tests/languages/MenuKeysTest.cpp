// The menu without a mouse: Tab and the arrows move a visible focus over what a tap could
// reach, in reading order (from the right in Arabic), and Enter presses it.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/KeyboardNavigation.h"

namespace {

using menutest::MenuWorld;

engine::ui::KeyboardNavigation& Navigation(MenuWorld& m) {
  return *m.world().FindObjectOfType<engine::ui::KeyboardNavigation>();
}

std::string Focused(MenuWorld& m) {
  const engine::ui::Selectable* s = Navigation(m).focused().Get();
  return s != nullptr ? s->gameObject().Name() : "";
}

// Presses the key until the named widget has the focus; the names it passed, in order.
std::vector<std::string> TabTo(MenuWorld& m, const std::string& name, engine::Key key) {
  std::vector<std::string> passed;
  for (int i = 0; i < 60 && Focused(m) != name; ++i) {
    m.runner().PressKey(key);
    m.Step(2);
    passed.push_back(Focused(m));
  }
  return passed;
}

TEST(MenuKeys, TabReachesAButtonWithAVisibleFocusAndEnterPressesIt) {
  MenuWorld m;
  m.Load();
  EXPECT_EQ(Focused(m), "") << "no focus before a key";
  const std::vector<std::string> passed = TabTo(m, "QuickGameButton", engine::Key::Tab);
  ASSERT_EQ(Focused(m), "QuickGameButton");
  const engine::GameObject* ring = m.Find("FocusRing");
  ASSERT_NE(ring, nullptr) << "the focus is shown";
  m.LayOut();
  const engine::Rect around = ring->GetComponent<engine::ui::RectTransform>()->rect();
  const engine::Rect button =
      m.Find("QuickGameButton")->GetComponent<engine::ui::RectTransform>()->rect();
  EXPECT_LT(around.x, button.x);
  EXPECT_GT(around.x + around.w, button.x + button.w);
  // Up goes back the way Tab came.
  if (passed.size() > 1) {
    m.runner().PressKey(engine::Key::Up);
    m.Step(2);
    EXPECT_EQ(Focused(m), passed[passed.size() - 2]);
    m.runner().PressKey(engine::Key::Down);
    m.Step(2);
  }
  m.runner().PressKey(engine::Key::Return);
  m.Step(3);
  EXPECT_TRUE(m.menu().QuickGameMenu->ActiveInHierarchy()) << "Enter opened the panel";
  // The panel's own buttons are reached next; the start panel's are gone with it.
  TabTo(m, "StartButton", engine::Key::Tab);
  EXPECT_EQ(Focused(m), "StartButton");
}

// A panel or pop-up that opens over the focused button takes the focus to its first widget;
// when it closes, the focus returns to the button that opened it.
TEST(MenuKeys, TheFocusReturnsToTheButtonThatOpenedAPopUpOrAPanel) {
  MenuWorld m;
  m.Load();
  TabTo(m, "SettingsButton", engine::Key::Tab);
  ASSERT_EQ(Focused(m), "SettingsButton");
  m.runner().PressKey(engine::Key::Return);
  m.Step(3);
  ASSERT_NE(m.Find("SettingsMenu"), nullptr) << "Enter opened the settings";
  EXPECT_NE(Focused(m), "") << "the settings panel has the focus";
  EXPECT_NE(Focused(m), "SettingsButton");
  TabTo(m, "OpenFeedback", engine::Key::Tab);
  ASSERT_EQ(Focused(m), "OpenFeedback");
  m.runner().PressKey(engine::Key::Return);
  m.Step(3);
  ASSERT_NE(m.Find("FeedbackMenu"), nullptr) << "Enter opened the pop-up";
  const engine::ui::Selectable* inPopUp = Navigation(m).focused().Get();
  ASSERT_NE(inPopUp, nullptr);
  bool insideFeedback = false;
  for (const engine::Transform* t = &inPopUp->transform(); t != nullptr; t = t->Parent()) {
    insideFeedback = insideFeedback || t->gameObject().Name() == "FeedbackMenu";
  }
  EXPECT_TRUE(insideFeedback) << Focused(m) << " is not in the pop-up";
  TabTo(m, "CloseButton", engine::Key::Tab);
  ASSERT_EQ(Focused(m), "CloseButton");
  m.runner().PressKey(engine::Key::Return);
  m.Step(3);
  EXPECT_EQ(m.Find("FeedbackMenu"), nullptr) << "Enter closed the pop-up";
  EXPECT_EQ(Focused(m), "OpenFeedback") << "back on the pop-up's opener";
  m.runner().PressKey(engine::Key::Escape);  // the back key closes the settings panel
  m.Step(3);
  EXPECT_EQ(m.Find("SettingsMenu"), nullptr);
  EXPECT_EQ(Focused(m), "SettingsButton") << "back on the panel's opener";
}

TEST(MenuKeys, ARightToLeftMenuIsReadFromTheRight) {
  MenuWorld m;
  qv::QVPrefs::SetInt("Language", 5);
  m.Load();
  m.runner().PressKey(engine::Key::Tab);
  m.Step(2);
  const auto* first = Navigation(m).focused().Get();
  ASSERT_NE(first, nullptr);
  const engine::Rect r = first->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_GT(r.x, static_cast<float>(m.world().input().screenSize.x) * 0.5f)
      << first->gameObject().Name() << " is the first in Arabic";
}

}  // namespace
