/*
 * Covers the scripted-input language from text to playback. Parsing turns source lines into steps
 * or into an error that names the line, and loading a file reports failure the same way. The
 * player is then driven by hand with made-up times and a fake target, so its pacing can be checked
 * without a window or a real clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"

namespace {

using app::ParseInputScript;
using app::ScriptStep;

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
      "quit\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  // Ten lines give eight steps, as the comment and the blank line produce none.
  ASSERT_EQ(parsed.steps.size(), 8u);
  EXPECT_EQ(parsed.steps[0].kind, ScriptStep::Kind::Wait);
  EXPECT_DOUBLE_EQ(parsed.steps[0].seconds, 0.5);
  EXPECT_EQ(parsed.steps[1].point, glm::vec2(120.0f, 340.5f));
  // The argument runs to the end of the line, so names containing spaces need no quotes.
  EXPECT_EQ(parsed.steps[2].text, "Red Goti 1");
  EXPECT_EQ(parsed.steps[3].key, engine::Key::Escape);
  EXPECT_EQ(parsed.steps[4].key, engine::Key::T);
  EXPECT_EQ(parsed.steps[5].text, "Ann Lee");
  EXPECT_EQ(parsed.steps[6].text, "out/shot.png");
  EXPECT_EQ(parsed.steps[7].kind, ScriptStep::Kind::Quit);
  EXPECT_EQ(parsed.steps[2].line, 5);
}

// A bad line rejects the whole script, naming the line, so nothing half-runs.
TEST(InputScript, RejectsBadLinesWithTheirNumber) {
  // The last case has a valid first line, which shows that steps already parsed are dropped when a
  // later line fails.
  const std::pair<const char*, const char*> cases[] = {
      {"wait\n", "line 1"},           {"wait -1\n", "line 1"},    {"wait 1,5\n", "line 1"},
      {"tap 10\n", "line 1"},         {"tap 1 2 3\n", "line 1"},  {"tap x y\n", "line 1"},
      {"key Meta\n", "line 1"},       {"tap-object\n", "line 1"}, {"screenshot\n", "line 1"},
      {"wait 1\njump 3\n", "line 2"},
  };
  for (const auto& [source, where] : cases) {
    const auto parsed = ParseInputScript(source);
    EXPECT_TRUE(parsed.steps.empty()) << source;
    EXPECT_NE(parsed.error.find(where), std::string::npos) << source << ": " << parsed.error;
  }
}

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
  // Stands in for input that a frame has not yet consumed. The fake tap and key set it, and the
  // test clears it to play the part of a frame passing.
  bool pending = false;
  app::ScriptTarget target;
  target.tap = [&](glm::vec2 p) {
    log.push_back("tap " + std::to_string(static_cast<int>(p.x)));
    pending = true;
    return true;
  };
  // Returning false reports that no such object was found, which is what ends the script below.
  target.tapObject = [&](const std::string& name) {
    log.push_back("object " + name);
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
  // The wait counts from the moment it is reached, not from the script's start: begun at 0.2, it
  // ends at 1.2. So 1.1 is too early, and at 1.25 the key goes out in the same call.
  EXPECT_TRUE(player.Advance(0.2, target));   // wait starts
  EXPECT_TRUE(player.Advance(1.1, target));   // not yet over
  EXPECT_TRUE(player.Advance(1.25, target));  // wait over, key queued
  pending = false;
  EXPECT_FALSE(player.Advance(1.3, target));  // tap-object fails
  EXPECT_TRUE(player.failed());
  // The final tap at 5 5 is absent, so nothing runs after a failed step.
  EXPECT_EQ(log, (std::vector<std::string>{"tap 1", "key", "object Missing"}));
}

}  // namespace
