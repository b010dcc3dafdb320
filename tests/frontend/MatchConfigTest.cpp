#include <gtest/gtest.h>

#include <filesystem>

#include "app/MatchConfig.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/save/QVPrefs.h"

namespace {

using app::MatchArgs;
using app::ParseMatchArgs;
using game::match::GotiColor;
using qv::QVPrefs;

TEST(MatchConfig, RejectsWrongWordsWithTheOptionName) {
  auto args = [](auto edit) {
    MatchArgs a;
    edit(a);
    return a;
  };
  const std::pair<MatchArgs, const char*> cases[] = {
      {args([](MatchArgs& a) { a.variant = "Chess"; }), "--variant"},
      {args([](MatchArgs& a) { a.seats = "Red,Purple"; }), "--seats"},
      {args([](MatchArgs& a) { a.seats = "Red,Red"; }), "--seats"},
      {args([](MatchArgs& a) { a.seats = "Red"; }), "--seats"},
      {args([](MatchArgs& a) { a.computer = "Blue"; }), "--computer"},
      {args([](MatchArgs& a) { a.names = "A,B,C"; }), "--names"},
      {args([](MatchArgs& a) { a.blitz = true; }), "--blitz"},
      {args([](MatchArgs& a) { a.stake = 50; }), "--stake"},
      {args([](MatchArgs& a) { a.stake = -1; }), "--stake"},
  };
  for (const auto& [input, option] : cases) {
    const auto parsed = ParseMatchArgs(input);
    EXPECT_FALSE(parsed.config.has_value()) << option;
    EXPECT_NE(parsed.error.find(option), std::string::npos) << parsed.error;
  }
}

// The keys come out as the menu writes them: seat colours in order, computer flags and names
// per colour (cleared for the colours not playing), the variant and the Blitz stake.
TEST(MatchConfig, WritesTheMenusKeysAndSavesThem) {
  const auto dir = std::filesystem::temp_directory_path() / "ludo-matchconfig-test";
  std::filesystem::remove_all(dir);
  engine::ApplicationSettings settings;
  settings.persistentDataPath = dir;
  {
    engine::HeadlessRunner runner(1.0f / 60.0f, 1u, settings);
    QVPrefs::SetString("GreenTokenName", "Stale");
    QVPrefs::SetInt("GreenToken", 1);
    MatchArgs a;
    a.variant = "AtomicLudo";
    a.seats = "green, Red ,blue";
    a.computer = "Blue";
    a.names = "Ann,Bob";
    a.blitz = true;
    a.stake = 250;
    const auto parsed = ParseMatchArgs(a);
    ASSERT_TRUE(parsed.config) << parsed.error;
    ASSERT_TRUE(app::WriteMatchConfig(*parsed.config));
  }
  engine::HeadlessRunner reread(1.0f / 60.0f, 1u, settings);  // a fresh store loads the file
  EXPECT_EQ(QVPrefs::GetInt("GameMode"), 1);
  EXPECT_EQ(QVPrefs::GetInt("Player_Playing"), 3);
  EXPECT_EQ(QVPrefs::GetInt("Player 1"), static_cast<int>(GotiColor::Green));
  EXPECT_EQ(QVPrefs::GetInt("Player 2"), static_cast<int>(GotiColor::Red));
  EXPECT_EQ(QVPrefs::GetInt("Player 3"), static_cast<int>(GotiColor::Blue));
  EXPECT_EQ(QVPrefs::GetString("GreenTokenName"), "Ann");
  EXPECT_EQ(QVPrefs::GetString("RedTokenName"), "Bob");
  EXPECT_EQ(QVPrefs::GetString("BlueTokenName"), "");
  EXPECT_EQ(QVPrefs::GetInt("GreenToken"), 0);
  EXPECT_EQ(QVPrefs::GetInt("BlueToken"), 1);
  EXPECT_EQ(QVPrefs::GetInt("ComputerPlays"), 1);
  EXPECT_EQ(QVPrefs::GetInt("BettedGameplay"), 1);
  EXPECT_EQ(QVPrefs::GetInt("BettingAmount"), 250);
  std::filesystem::remove_all(dir);
}

TEST(MatchConfig, DefaultsToTwoPeopleOnRedAndYellow) {
  const auto parsed = ParseMatchArgs(MatchArgs{});
  ASSERT_TRUE(parsed.config);
  EXPECT_EQ(parsed.config->seats, (std::vector<GotiColor>{GotiColor::Red, GotiColor::Yellow}));
  EXPECT_TRUE(parsed.config->computer.empty());
  EXPECT_FALSE(parsed.config->blitz);
}

}  // namespace
