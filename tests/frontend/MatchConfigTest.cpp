/*
 * Checks how command-line words become a match configuration, and how that configuration reaches
 * the saved preferences that the match reads. ParseMatchArgs gives either a config or an error
 * naming the option at fault; WriteMatchConfiguration then stores a good config under the menu's
 * keys. The parsing tests need no engine. The tests that touch QVPrefs first create a
 * HeadlessRunner on a temporary folder, so they keep clear of a real save.
 */
#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "app/MatchConfig.h"
#include "content/match/CoinDefinition.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/save/QVPrefs.h"

namespace {

using app::MatchArgs;
using app::ParseMatchArgs;
using game::match::GotiColor;
using game::match::LudoGameMode;
using qv::QVPrefs;

TEST(MatchConfig, RejectsWrongWordsWithTheOptionName) {
  // Applies one edit to default arguments, so a case differs from a valid match only in what it
  // sets.
  auto args = [](auto edit) {
    MatchArgs a;
    edit(a);
    return a;
  };
  // Some words are valid alone and fail only in combination: a stake needs Blitz, Blitz needs a
  // computer seat, and a level may be given only to a colour that is seated and played by the
  // computer.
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
      {args([](MatchArgs& a) { a.computerLevel = "expert"; }), "--computer-level"},
      {args([](MatchArgs& a) { a.computerLevel = "Red=hard"; }), "--computer-level"},  // a person
      {args([](MatchArgs& a) {
         a.computer = "all";
         a.computerLevel = "Blue=hard";
       }),
       "--computer-level"},  // no such seat
      {args([](MatchArgs& a) {
         a.computer = "all";
         a.computerLevel = "Red:hard";
       }),
       "--computer-level"},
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
  // Declared before the runners, so the folder outlives both of them.
  const testsupport::TempFolder folder("ludo-matchconfig");
  engine::ApplicationSettings settings;
  settings.persistentDataPath = folder.path();
  {
    // This block ends the first runner before the second starts, so the values checked below come
    // from the file and not from memory.
    engine::HeadlessRunner runner(1.0f / 60.0f, 1u, settings);
    // Leftovers of an earlier match: Green plays as a person this time, so both the name and the
    // computer flag must be overwritten.
    QVPrefs::SetString("GreenTokenName", "Stale");
    QVPrefs::SetInt("GreenToken", 1);
    MatchArgs a;
    a.variant = "AtomicLudo";
    // Order matters, while case and spaces do not: Green becomes Player 1, Red Player 2 and Blue
    // Player 3.
    a.seats = "green, Red ,blue";
    a.computer = "Blue";
    // Names go to the people in seat order and skip computer seats: Ann is Green, Bob is Red, and
    // Blue's name is left empty.
    a.names = "Ann,Bob";
    a.blitz = true;
    a.stake = 250;
    a.computerLevel = "blue=HARD";
    const auto parsed = ParseMatchArgs(a);
    ASSERT_TRUE(parsed.config) << parsed.error;
    ASSERT_TRUE(content::match::WriteMatchConfiguration(*parsed.config));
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
  // 1 stands for Hard here; Red, a person, gets 0.
  EXPECT_EQ(QVPrefs::GetInt("BlueTokenLevel"), 1);
  EXPECT_EQ(QVPrefs::GetInt("RedTokenLevel"), 0);
  EXPECT_EQ(QVPrefs::GetInt("BettedGameplay"), 1);
  EXPECT_EQ(QVPrefs::GetInt("BettingAmount"), 250);
}

// One level for every computer seat, or levels by colour (the others Easy).
TEST(MatchConfig, ReadsComputerLevels) {
  MatchArgs a;
  a.seats = "Red,Yellow,Green";
  a.computer = "all";
  a.computerLevel = "hard";
  auto parsed = ParseMatchArgs(a);
  ASSERT_TRUE(parsed.config) << parsed.error;
  for (const auto& seat : parsed.config->seats) EXPECT_EQ(seat.level, game::rules::Level::Hard);
  // The seats and computer seats set above still hold. Red is not named in this list, so it falls
  // back to Easy instead of keeping the Hard from the first parse.
  a.computerLevel = "Yellow=hard, Green=easy";
  parsed = ParseMatchArgs(a);
  ASSERT_TRUE(parsed.config) << parsed.error;
  EXPECT_EQ(parsed.config->seats[0].level, game::rules::Level::Easy);
  EXPECT_EQ(parsed.config->seats[1].level, game::rules::Level::Hard);
  EXPECT_EQ(parsed.config->seats[2].level, game::rules::Level::Easy);
}

// Seats and computer seats in every form the commands accept.
TEST(MatchConfig, ReadsSeatsAndComputerSeatsInEveryForm) {
  struct Case {
    std::string variant, seats, computer;
    LudoGameMode mode;
    std::vector<std::pair<GotiColor, bool>> expected;  // colour, computer
  };
  // A variant may be a full name, a short one or a number. Seats may be a list, kept in the order
  // given, or a count: 3 takes Red, Green and Yellow, and 4 adds Blue. Computer seats may be all,
  // none, a colour or a seat number from 1, so "2" with three seats picks Green.
  const Case cases[] = {
      {"NormalLudo",
       "Red,Yellow",
       "",
       LudoGameMode::NormalLudo,
       {{GotiColor::Red, false}, {GotiColor::Yellow, false}}},
      {"atomic",
       "4",
       "all",
       LudoGameMode::AtomicLudo,
       {{GotiColor::Red, true},
        {GotiColor::Green, true},
        {GotiColor::Yellow, true},
        {GotiColor::Blue, true}}},
      {"2",
       "3",
       "2",
       LudoGameMode::AntiLudo,
       {{GotiColor::Red, false}, {GotiColor::Green, true}, {GotiColor::Yellow, false}}},
      {"OneKicked",
       "blue,red",
       "RED",
       LudoGameMode::OneKickedLudo,
       {{GotiColor::Blue, false}, {GotiColor::Red, true}}},
      {"normal",
       "green,blue",
       "none",
       LudoGameMode::NormalLudo,
       {{GotiColor::Green, false}, {GotiColor::Blue, false}}},
  };
  for (const Case& c : cases) {
    MatchArgs a;
    a.variant = c.variant;
    a.seats = c.seats;
    a.computer = c.computer;
    const auto parsed = ParseMatchArgs(a);
    ASSERT_TRUE(parsed.config) << c.seats << ": " << parsed.error;
    EXPECT_EQ(parsed.config->mode, c.mode) << c.variant;
    // Reduced to colour and computer flag, so one comparison checks the number of seats, their
    // order and who plays them.
    std::vector<std::pair<GotiColor, bool>> seats;
    for (const auto& seat : parsed.config->seats) seats.emplace_back(seat.color, seat.computer);
    EXPECT_EQ(seats, c.expected) << c.seats << " / " << c.computer;
  }
  // There are four colours, so a count of 5 has no seats to give.
  MatchArgs tooMany;
  tooMany.seats = "5";
  EXPECT_NE(ParseMatchArgs(tooMany).error.find("--seats"), std::string::npos);
  MatchArgs noSuchSeat;
  noSuchSeat.computer = "3";
  EXPECT_NE(ParseMatchArgs(noSuchSeat).error.find("--computer"), std::string::npos);
}

TEST(MatchConfig, SimulatorRulesAllowBotBlitzAndPlainStakes) {
  MatchArgs a;
  a.blitz = true;
  a.stake = 10;
  EXPECT_FALSE(ParseMatchArgs(a).config) << "play needs a computer seat for Blitz";
  // The same arguments pass once both flags of the second parameter are false, so the
  // computer-seat demand belongs to the default rules and not to the parser as such.
  EXPECT_TRUE(ParseMatchArgs(a, {false, false}).config);
}

// A Blitz stake leaves the balance only when it is there, as the menu refuses a short balance.
TEST(MatchConfig, StakeIsTakenFromTheBalanceOnlyWhenItIsThere) {
  const testsupport::TempFolder folder("ludo-stake");
  engine::ApplicationSettings settings;
  settings.persistentDataPath = folder.path();
  engine::HeadlessRunner runner(1.0f / 60.0f, 1u, settings);
  // The balance is kept under the name held by the coin definition, so the test asks for that name
  // and follows it if it changes.
  const std::string key = content::match::CoinDefinition()->Currency_Prefs_Name;
  QVPrefs::SetDouble(key, 120.0);
  std::string error;
  // 120 - 100 leaves 20. The next stake of 50 is more than that, so it is refused with an error
  // and the 20 stay.
  EXPECT_TRUE(content::match::TakeStakeFromBalance(100, error)) << error;
  EXPECT_EQ(QVPrefs::GetDouble(key), 20.0);
  EXPECT_FALSE(content::match::TakeStakeFromBalance(50, error));
  EXPECT_NE(error.find("Not enough coins"), std::string::npos);
  EXPECT_EQ(QVPrefs::GetDouble(key), 20.0) << "a refused stake takes nothing";
}

}  // namespace
