/*
 * Runs the on-screen console in a small hand-built scene and checks the lines it adds, colours and
 * clears. MakeConsole wires a QVConsoleLogs to a container, a template text line and a scroll bar;
 * the tests then call the console or press a key and read the outcome back through the logs list
 * and LineText. The list changes at once, while deleted line objects stay until a frame has been
 * stepped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Blueprint.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "qv/console/QVConsoleLogs.h"

namespace {

using engine::GameObject;
using qv::QVConsoleLogs;
namespace ui = engine::ui;

// A console with an inactive template line, a container and a scroll bar.
QVConsoleLogs& MakeConsole(engine::World& world, const std::string& name) {
  GameObject& root = world.CreateGameObject(name);
  GameObject& container = world.CreateGameObject("Content", &root.transform());
  GameObject& line = engine::CreateTemplateObject(
      world, "Line", [](GameObject& o) { o.AddComponent<ui::Text>().text = "template"; },
      &root.transform(), false);
  GameObject& bar = world.CreateGameObject("Scrollbar", &root.transform());
  auto& scrollbar = bar.AddComponent<ui::Scrollbar>();
  // Starts at 1 because adding a line moves the bar to 0; a bar already at 0 would hide a missing
  // scroll.
  scrollbar.SetValue(1.0f);
  // The console wakes inside AddComponent, before the three references below are set:
  // TheLastConsoleToWakeIsTheInstance reads the instance without stepping a frame. Waking must
  // therefore not depend on these references.
  auto& console = root.AddComponent<QVConsoleLogs>();
  console.consoleLogContainer = engine::Ref<GameObject>(container);
  console.consoleLogText = engine::Ref<ui::Text>(*line.GetComponent<ui::Text>());
  console.scrollbar = engine::Ref<ui::Scrollbar>(scrollbar);
  return console;
}

// at() throws for an index that has no line, so a wrong count fails the test instead of reading
// past the list. The component is not checked, so the line must carry a Text.
const ui::Text& LineText(const QVConsoleLogs& console, std::size_t i) {
  return *console.logs.at(i)->GetComponent<ui::Text>();
}

TEST(Console, EachOperationAddsAnActiveLineInItsColour) {
  engine::HeadlessRunner runner;
  QVConsoleLogs& console = MakeConsole(runner.world(), "Console");
  GameObject& dice = runner.world().CreateGameObject("Dice");
  using Operation = std::function<void(QVConsoleLogs&, const std::string&, const engine::Object*)>;
  // One console call with its outcome. With a null obj the message stands alone; otherwise the
  // object's text follows without a separator, so "rolled" and Dice give "rolledDice
  // (GameObject)".
  struct Case {
    Operation op;
    const engine::Object* obj;
    std::string expected;
    glm::vec4 color;
  };
  const Case cases[] = {
      {[](QVConsoleLogs& c, const std::string& m, const engine::Object* o) { c.Log(m, o); }, &dice,
       "rolledDice (GameObject)", QVConsoleLogs::kLogColor},
      {[](QVConsoleLogs& c, const std::string& m, const engine::Object* o) { c.LogWarning(m, o); },
       nullptr, "rolled", QVConsoleLogs::kWarningColor},
      {[](QVConsoleLogs& c, const std::string& m, const engine::Object* o) { c.LogError(m, o); },
       nullptr, "rolled", QVConsoleLogs::kErrorColor},
      {[](QVConsoleLogs& c, const std::string& m, const engine::Object* o) { c.LogFun(m, o); },
       &dice, "rolledDice (GameObject)", QVConsoleLogs::kFunColor},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].expected);
    cases[i].op(console, "rolled", cases[i].obj);
    // Ends the test on a wrong count, because the checks below index logs[i].
    ASSERT_EQ(console.logs.size(), i + 1);
    EXPECT_EQ(LineText(console, i).text, cases[i].expected);
    EXPECT_EQ(LineText(console, i).color, cases[i].color);
    EXPECT_TRUE(console.logs[i]->ActiveSelf());
    EXPECT_EQ(console.logs[i]->transform().Parent(), &console.consoleLogContainer->transform());
    EXPECT_EQ(console.scrollbar->value(), 0.0f) << "scrolled to the newest line";
    // Put back to 1 so that the 0 expected in the next round must come from that round's own
    // operation.
    console.scrollbar->SetValue(1.0f);
  }
  EXPECT_EQ(QVConsoleLogs::kWarningColor, glm::vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_FALSE(console.consoleLogText->gameObject().ActiveSelf()) << "the template stays as it was";
}

TEST(Console, KeyKAddsAWhiteLoggedLine) {
  engine::HeadlessRunner runner;
  QVConsoleLogs& console = MakeConsole(runner.world(), "Console");
  runner.Step(1);
  runner.PressKey(engine::Key::K);
  runner.Step(1);
  ASSERT_EQ(console.logs.size(), 1u);
  EXPECT_EQ(LineText(console, 0).text, "Logged!");
  EXPECT_EQ(LineText(console, 0).color, QVConsoleLogs::kLogColor);
}

TEST(Console, DeleteAllLogsBeforeAndAfterLines) {
  engine::HeadlessRunner runner;
  QVConsoleLogs& console = MakeConsole(runner.world(), "Console");
  // Clearing must also work while no line has been added yet.
  console.DeleteAllLogs();
  EXPECT_TRUE(console.logs.empty());
  console.Log("one");
  console.Log("two");
  // Held apart from the list, which DeleteAllLogs empties at once; the reference then shows when
  // the object itself goes.
  engine::Ref<GameObject> first = console.logs[0];
  console.DeleteAllLogs();
  EXPECT_TRUE(console.logs.empty());
  runner.Step(1);
  EXPECT_FALSE(first) << "lines go at the end of the frame";
  console.Log("three");
  ASSERT_EQ(console.logs.size(), 1u);
  EXPECT_EQ(LineText(console, 0).text, "three");
}

TEST(Console, TheLastConsoleToWakeIsTheInstance) {
  engine::HeadlessRunner runner;
  QVConsoleLogs& first = MakeConsole(runner.world(), "First");
  first.Log("kept");
  QVConsoleLogs& second = MakeConsole(runner.world(), "Second");
  EXPECT_EQ(QVConsoleLogs::instance.Get().Get(), &second);
  // The newer console takes over the instance but leaves the older one's lines alone.
  EXPECT_EQ(first.logs.size(), 1u);
}

}  // namespace
