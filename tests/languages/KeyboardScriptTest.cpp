// The real game, headless, played from its start panel to the results and back to the menu by a
// script of key presses alone (no taps): the keyboard sets the match up, plays the person's
// seat and leaves from the results (the script fails unless each panel shows in time).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "LudoProcess.h"

namespace {

int CountMatches(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
}

TEST(KeyboardScript, AWholeMatchFromTheStartPanelToTheResultsAndBackByKeysAlone) {
  EXPECT_EQ(CountMatches(ReadFile(KEYBOARD_MATCH_SCRIPT), std::regex("(^|\n) *tap")), 0)
      << "the script presses keys only";
  LudoProcess ludo;
  // A small portrait window: the phone's layout and reading order, at a quarter of the pixels.
  const LudoRun run = ludo.Run(
      {"--log-level", "debug", "--data-dir", (ludo.scratch() / "data").string(), "screenshot",
       "--scene", "menu", "--size", "225x400", "--frames", "100000", "--script",
       KEYBOARD_MATCH_SCRIPT, "--out", (ludo.scratch() / "results.png").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
  // The keys chose the computer panel's two seats: the person's Red against the computer.
  EXPECT_NE(run.err.find("seats Red Yellow"), std::string::npos);
  // The person's seat rolled and moved by the keys, and the match ran to both places.
  EXPECT_GT(CountMatches(run.err, std::regex("roll +Red")), 20);
  EXPECT_GT(CountMatches(run.err, std::regex("move +Red#")), 10);
  EXPECT_EQ(CountMatches(run.err, std::regex("place [12] (Red|Yellow)")), 2);
  EXPECT_TRUE(std::filesystem::exists(ludo.scratch() / "results.png"));
}

}  // namespace
