#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LudoProcess.h"

namespace {

// Parses a command's standard output as JSON; a test failure (and null) when it does not parse.
nlohmann::json Parse(const LudoRun& run) {
  const auto json = nlohmann::json::parse(run.out, nullptr, false);
  EXPECT_FALSE(json.is_discarded()) << "stdout is not JSON:\n" << run.out;
  return json;
}

TEST(CommandOutputTest, LogLinesGoToStandardErrorWhileTheOutputStaysParseable) {
  LudoProcess ludo;
  // Cipher settings that are not a JSON object: every command logs an error about them and
  // goes on with the built-in cipher.
  WriteFile(ludo.scratch() / "cipher.json", "[1]");
  ludo.SetEnv("LUDO_SAVE_SETTINGS", (ludo.scratch() / "cipher.json").string());
  const std::string data = (ludo.scratch() / "data").string();

  ASSERT_EQ(ludo.Run({"--data-dir", data, "prefs", "set", "GameMode", "2"}).exitCode, 0);
  const LudoRun show = ludo.Run({"--data-dir", data, "prefs", "show"});
  EXPECT_EQ(show.exitCode, 0) << show.err;
  EXPECT_NE(show.err.find("save cipher"), std::string::npos) << show.err;
  const nlohmann::json store = Parse(show);
  ASSERT_TRUE(store.contains("playerPrefs"));
  EXPECT_EQ(store["playerPrefs"][0]["key"], "GameMode");

  const LudoRun get = ludo.Run({"--data-dir", data, "prefs", "get", "GameMode"});
  EXPECT_EQ(get.exitCode, 0) << get.err;
  EXPECT_EQ(get.out, "2\n");
  EXPECT_NE(get.err.find("save cipher"), std::string::npos) << get.err;

  // The game log of the match (the automatic moves of the person seat) next to the summary.
  const LudoRun simulate = ludo.Run(
      {"simulate", "--matches", "1", "--seed", "7", "--computer", "1", "--json", "--game-log"});
  EXPECT_EQ(simulate.exitCode, 0) << simulate.err;
  EXPECT_NE(simulate.err.find("[info]"), std::string::npos) << simulate.err;
  EXPECT_EQ(Parse(simulate).value("matches", 0), 1);
}

TEST(CommandOutputTest, SharedOptionsWorkBeforeOrAfterTheSubCommand) {
  LudoProcess ludo;
  const std::string data = (ludo.scratch() / "data").string();
  const std::string shot = (ludo.scratch() / "shot.png").string();
  const std::vector<std::vector<std::string>> commands = {
      {"prefs", "path"},
      {"demo", "--frames", "2"},
      {"simulate", "--matches", "1"},
      {"screenshot", "--frames", "1", "--out", shot},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    std::vector<std::string> before{"--data-dir", data, "--log-level", "warn"};
    before.insert(before.end(), command.begin(), command.end());
    std::vector<std::string> after = command;
    after.insert(after.end(), {"--data-dir", data, "--log-level", "warn"});
    const LudoRun first = ludo.Run(before);
    const LudoRun second = ludo.Run(after);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out.empty(), second.out.empty());
  }
  EXPECT_EQ(ludo.Run({"prefs", "path", "--data-dir", data}).out,
            (ludo.scratch() / "data" / "GameData.QVSF").string() + "\n");
  // `play` needs a window; what matters here is that the option is taken, not refused.
  const LudoRun play = ludo.Run({"play", "--frames", "1", "--data-dir", data});
  EXPECT_EQ(play.err.find("not expected"), std::string::npos) << play.err;
}

}  // namespace
