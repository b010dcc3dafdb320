/*
 * Checks the text scripts that drive the game: first the parser, which turns lines into steps or
 * an error, then the player that runs those steps. The player tests call Advance with hand-picked
 * times in place of a clock, and a ScriptTarget of lambdas records what the player asks for.
 * Advance returns true while the script may go on and false once it has failed. Times must not go
 * backwards within a test, since waits are measured from the moment their step starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"

namespace {

using app::ParseInputScript;
using app::ScriptStep;

// Twelve lines give ten steps, because the comment and the blank line produce none. Object names
// may hold spaces: in "wait-for Win Menu 30.5" the last word is the time and the rest is the name.
TEST(InputScript, ParsesEveryStepKind) {
  const auto parsed = ParseInputScript(
      "# a comment\n"
      "wait 0.5\n"
      "\n"
      "tap 120 340.5\n"
      "tap-object Red Goti 1\n"
      "key Escape\n"
      "key t\n"
      "type Ann Lee\n"
      "screenshot out/shot.png\n"
      "quit\n"
      "wait-for Win Menu 30.5\n"
      "press Return every 0.25 until Win Menu within 900\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_EQ(parsed.steps.size(), 10u);
  EXPECT_EQ(parsed.steps[0].kind, ScriptStep::Kind::Wait);
  EXPECT_DOUBLE_EQ(parsed.steps[0].seconds, 0.5);
  EXPECT_EQ(parsed.steps[1].point, glm::vec2(120.0f, 340.5f));
  EXPECT_EQ(parsed.steps[2].text, "Red Goti 1");
  EXPECT_EQ(parsed.steps[3].key, engine::Key::Escape);
  // Key names match here although the script writes a lower-case t.
  EXPECT_EQ(parsed.steps[4].key, engine::Key::T);
  EXPECT_EQ(parsed.steps[5].text, "Ann Lee");
  EXPECT_EQ(parsed.steps[6].text, "out/shot.png");
  EXPECT_EQ(parsed.steps[7].kind, ScriptStep::Kind::Quit);
  EXPECT_EQ(parsed.steps[2].line, 5);
  EXPECT_EQ(parsed.steps[8].kind, ScriptStep::Kind::WaitFor);
  EXPECT_EQ(parsed.steps[8].text, "Win Menu");
  EXPECT_DOUBLE_EQ(parsed.steps[8].seconds, 30.5);
  EXPECT_EQ(parsed.steps[9].kind, ScriptStep::Kind::PressUntil);
  EXPECT_EQ(parsed.steps[9].key, engine::Key::Return);
  EXPECT_DOUBLE_EQ(parsed.steps[9].every, 0.25);
  EXPECT_EQ(parsed.steps[9].text, "Win Menu");
  EXPECT_DOUBLE_EQ(parsed.steps[9].seconds, 900.0);
}

// A bad line rejects the whole script, naming the line, so nothing half-runs.
TEST(InputScript, RejectsBadLinesWithTheirNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait\n", "line 1"},
      {"wait -1\n", "line 1"},
      {"wait 1,5\n", "line 1"},
      {"tap 10\n", "line 1"},
      {"tap 1 2 3\n", "line 1"},
      {"tap x y\n", "line 1"},
      {"key Meta\n", "line 1"},
      {"tap-object\n", "line 1"},
      {"screenshot\n", "line 1"},
      {"wait 1\njump 3\n", "line 2"},
      {"wait-for Dice\n", "line 1"},
      {"wait-for 5\n", "line 1"},
      {"wait-for Dice -2\n", "line 1"},
      {"press Return every 1 until Dice\n", "line 1"},
      {"press Meta every 1 until Dice within 5\n", "line 1"},
      {"press Return each 1 until Dice within 5\n", "line 1"},
      {"press Return every 1 until within 5\n", "line 1"},
      {"press Return every x until Dice within 5\n", "line 1"},
  };
  for (const auto& [source, where] : cases) {
    const auto parsed = ParseInputScript(source);
    EXPECT_TRUE(parsed.steps.empty()) << source;
    EXPECT_NE(parsed.error.find(where), std::string::npos) << source << ": " << parsed.error;
  }
}

// A file that can't be read comes back as an ordinary parse result with an error and no steps, so
// callers need one check for both kinds of failure.
TEST(InputScript, MissingFileIsAClearError) {
  const auto parsed = app::LoadInputScript("/nonexistent/script.txt");
  EXPECT_TRUE(parsed.steps.empty());
  EXPECT_NE(parsed.error.find("cannot read"), std::string::npos);
}

// The player waits the given time, delivers one input per frame and stops on quit or failure.
TEST(InputScript, PlayerWaitsQueuesInputAndStops) {
  auto parsed = ParseInputScript("tap 1 2\nwait 1\nkey Space\ntap-object Missing\ntap 5 5\n");
  ASSERT_TRUE(parsed.error.empty());
  app::ScriptPlayer player(parsed.steps);
  std::vector<std::string> log;
  // Stands for input that was queued but not yet delivered. The tap and key lambdas set it, and
  // the test clears it by hand to play the part of a frame that delivers the input.
  bool pending = false;
  app::ScriptTarget target;
  target.tap = [&](glm::vec2 p) {
    log.push_back("tap " + std::to_string(static_cast<int>(p.x)));
    pending = true;
    return true;
  };
  target.tapObject = [&](const std::string& name) {
    log.push_back("object " + name);
    // Returning false means the object could not be tapped, which fails the script.
    return false;
  };
  target.key = [&](engine::Key) {
    log.push_back("key");
    pending = true;
  };
  target.type = [](const std::string&) {};
  target.screenshot = [](const std::filesystem::path&) { return true; };
  target.inputPending = [&] { return pending; };

  EXPECT_TRUE(player.Advance(0.0, target));  // tap queued
  EXPECT_TRUE(player.Advance(0.1, target));  // still pending: nothing new
  pending = false;
  // The wait counts from here, not from the tap: it starts at 0.2 and lasts 1 s, so it is still
  // running at 1.1 and over at 1.25. That same call goes on to the key step.
  EXPECT_TRUE(player.Advance(0.2, target));   // wait starts
  EXPECT_TRUE(player.Advance(1.1, target));   // not yet over
  EXPECT_TRUE(player.Advance(1.25, target));  // wait over, key queued
  pending = false;
  EXPECT_FALSE(player.Advance(1.3, target));  // tap-object fails
  EXPECT_TRUE(player.failed());
  // "tap 5 5" is absent, because no step runs after the failed one.
  EXPECT_EQ(log, (std::vector<std::string>{"tap 1", "key", "object Missing"}));
}

// A wait-for goes on as soon as the object is shown, and fails the script once its time is up.
TEST(InputScript, WaitForGoesOnWhenTheObjectIsShownAndFailsAfterItsTime) {
  auto parsed = ParseInputScript("wait-for Panel 2\nkey Space\nwait-for Never 1\nkey Space\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  app::ScriptPlayer player(parsed.steps);
  bool panelShown = false;
  int keys = 0;
  app::ScriptTarget target;
  target.shown = [&](const std::string& name) { return name == "Panel" && panelShown; };
  target.key = [&](engine::Key) { ++keys; };
  EXPECT_TRUE(player.Advance(0.0, target));
  EXPECT_TRUE(player.Advance(1.9, target));
  EXPECT_EQ(keys, 0) << "waiting for the panel";
  panelShown = true;
  // The panel appears with 0.05 s left of its 2 s, and the key step runs in the same call.
  EXPECT_TRUE(player.Advance(1.95, target));
  EXPECT_EQ(keys, 1) << "the panel showed in time";
  // This wait starts at 2.0 with 1 s to go, so 2.9 is still in time and 3.1 is too late. The Space
  // after it is never pressed, and the key count stays at 1.
  EXPECT_TRUE(player.Advance(2.0, target));  // the second wait starts
  EXPECT_TRUE(player.Advance(2.9, target));
  EXPECT_FALSE(player.Advance(3.1, target));
  EXPECT_TRUE(player.failed());
  EXPECT_EQ(keys, 1);
}

// A press-until presses its key at its pace, none while the last press is undelivered, and
// stops as soon as the object is shown, or fails once its time is up.
TEST(InputScript, PressUntilPressesAtItsPaceUntilTheObjectIsShown) {
  auto parsed = ParseInputScript(
      "press Return every 1 until Panel within 10\npress Space every 0 until Never within 2\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  app::ScriptPlayer player(parsed.steps);
  bool panelShown = false;
  bool pending = false;
  std::vector<engine::Key> pressed;
  app::ScriptTarget target;
  target.shown = [&](const std::string& name) { return name == "Panel" && panelShown; };
  target.key = [&](engine::Key key) {
    pressed.push_back(key);
    pending = true;
  };
  target.inputPending = [&] { return pending; };
  for (const double now : {0.0, 0.5, 1.0}) {
    EXPECT_TRUE(player.Advance(now, target));
    // Each press counts as delivered before the next call; otherwise the press due at 1.0 would be
    // held back.
    pending = false;
  }
  EXPECT_EQ(pressed.size(), 2u) << "at 0 and at 1 s";
  // The last press was at 1.0, so at 2.5 the next one is due and becomes the third.
  EXPECT_TRUE(player.Advance(2.5, target));
  pending = true;  // undelivered: no press
  EXPECT_TRUE(player.Advance(4.0, target));
  EXPECT_EQ(pressed.size(), 3u);
  pending = false;
  panelShown = true;
  // The second step starts at 4.1 and may last 2 s, until 6.1, so the call at 6.2 fails it.
  EXPECT_TRUE(player.Advance(4.1, target));  // on to the second step, which presses at once
  EXPECT_EQ(pressed.back(), engine::Key::Space);
  pending = false;
  EXPECT_FALSE(player.Advance(6.2, target));
  EXPECT_TRUE(player.failed());
}

}  // namespace
