#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/match/RulesBoard.h"
#include "game/rules/MatchState.h"

namespace {

using namespace game::rules;
using content::match::RulesBoard;

constexpr std::uint8_t kRed = 1, kBlue = 2, kYellow = 3, kGreen = 4;

// A token placed for a case: seat, token and the point index it rests on (-1: in its yard).
struct Placing {
  int seat;
  int token;
  int point;
};

// Point index of a colour's path on a track cell (start cells: Red 1, Green 14, Yellow 27,
// Blue 40).
int PointOn(std::uint8_t colour, int cell) {
  const int start = colour == kRed ? 1 : colour == kGreen ? 14 : colour == kYellow ? 27 : 40;
  return ((cell - start) % 52 + 52) % 52;
}

MatchState Position(Variant variant, std::vector<std::uint8_t> colours,
                    std::initializer_list<Placing> tokens, int current = 0) {
  MatchState state = MatchState::Start(variant, colours);
  state.current = static_cast<std::uint8_t>(current);
  for (const Placing& p : tokens) {
    TokenState& t = state.tokens[p.seat][p.token];
    t.moveTo = static_cast<std::uint8_t>(p.point + 1);
    t.fresh = p.point < 0;
  }
  return state;
}

int Bit(int seat, int token) {
  return 1 << (seat * kTokensPerSeat + token);
}

struct Case {
  std::string name;
  MatchState state;
  int roll;
  int token;                // the action of the seat that has the chance
  int captured;             // bits of the tokens sent back
  int nextSeat;             // seat to roll next
  std::vector<int> places;  // seats, first place first
};

class RulesTable : public ::testing::TestWithParam<Case> {};

TEST_P(RulesTable, ActionHasTheRulesOutcome) {
  Case c = GetParam();
  ASSERT_EQ(c.state.Roll(c.roll), RollOutcome::Choose);
  ASSERT_NE(c.state.LegalActions() >> c.token & 1, 0) << "the action is not legal";
  const ActionResult result = c.state.Apply(RulesBoard(), c.token);
  EXPECT_EQ(result.captured, c.captured);
  EXPECT_EQ(c.state.current, c.nextSeat);
  std::vector<int> places(c.state.places.begin(), c.state.places.begin() + c.state.placeCount);
  EXPECT_EQ(places, c.places);
  for (int b = 0; b < kMaxSeats * kTokensPerSeat; ++b) {
    if ((c.captured >> b & 1) != 0) {
      EXPECT_EQ(c.state.tokens[b / 4][b % 4].moveTo, 0) << "token bit " << b << " not home";
    }
  }
}

std::vector<Case> Cases() {
  const std::vector<std::uint8_t> redBlue{kRed, kBlue};
  const std::vector<std::uint8_t> four{kRed, kGreen, kYellow, kBlue};
  return {
      {"NormalCaptureOnANormalCellRollsAgain",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 4}, {1, 0, PointOn(kBlue, 8)}}),
       3,
       0,
       Bit(1, 0),
       0,
       {}},
      {"NormalSafePointProtects",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 5}, {1, 0, PointOn(kBlue, 9)}}),
       3,
       0,
       0,
       1,
       {}},
      {"NormalTwoOpponentTokensOnOneCellBothGo",
       Position(Variant::NormalLudo, redBlue,
                {{0, 0, 4}, {1, 0, PointOn(kBlue, 8)}, {1, 1, PointOn(kBlue, 8)}}),
       3,
       0,
       Bit(1, 0) | Bit(1, 1),
       0,
       {}},
      {"NormalOwnTokensNeverCaptureEachOther",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 4}, {0, 1, 7}}),
       3,
       0,
       0,
       1,
       {}},
      {"NormalSixWithoutCaptureRollsAgain",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 4}}),
       6,
       0,
       0,
       0,
       {}},
      {"AntiLandingOnANormalCellSendsTheMoverBack",
       Position(Variant::AntiLudo, redBlue, {{0, 0, 4}, {1, 0, PointOn(kBlue, 8)}}),
       3,
       0,
       Bit(0, 0),
       0,
       {}},
      {"AntiLandingOnASafePointSendsTheOpponentBack",
       Position(Variant::AntiLudo, redBlue, {{0, 0, 5}, {1, 0, PointOn(kBlue, 9)}}),
       3,
       0,
       Bit(1, 0),
       0,
       {}},
      {"AntiAnyCellOfTheMoverResolves",
       // Red's token on safe cell 22 already shares it with Blue; Red's other move settles it.
       Position(Variant::AntiLudo, redBlue, {{0, 0, 21}, {1, 0, PointOn(kBlue, 22)}, {0, 1, 2}}),
       2,
       1,
       Bit(1, 0),
       0,
       {}},
      {"AntiFirstYardExitCapturesOnTheStartCell",
       Position(Variant::AntiLudo, redBlue, {{0, 0, -1}, {1, 0, PointOn(kBlue, 1)}}),
       6,
       0,
       Bit(1, 0),
       0,
       {}},
      {"AtomicBlastReachesTheNeighbouringCellsButNotSafeOnesOrTheOwnColour",
       // Red lands on cell 8 (Blue there); Green on cell 7 and Yellow's on cell 9 (safe) and
       // cell 10 (two squares away); Red's own token on cell 7.
       Position(Variant::AtomicLudo, four,
                {{0, 0, 4},
                 {3, 0, PointOn(kBlue, 8)},
                 {1, 0, PointOn(kGreen, 7)},
                 {2, 0, PointOn(kYellow, 9)},
                 {2, 1, PointOn(kYellow, 10)},
                 {0, 1, 6}}),
       3,
       0,
       Bit(3, 0) | Bit(1, 0),
       0,
       {}},
      {"AtomicBlastReachesAcrossACorner",
       // Blue lands on cell 6 with Green; cell 5 is diagonal to it, round the corner.
       Position(Variant::AtomicLudo, {kRed, kBlue, kGreen},
                {{1, 0, PointOn(kBlue, 2)}, {2, 0, PointOn(kGreen, 6)}, {0, 0, 4}}, 1),
       4,
       0,
       Bit(2, 0) | Bit(0, 0),
       1,
       {}},
      {"AtomicBlastReachesAHomeColumnSquare",
       // Blue lands on cell 3 with Green, diagonal to Red's home column square 102 (point 52);
       // Red's token there goes back.
       Position(Variant::AtomicLudo, {kRed, kBlue, kGreen},
                {{1, 0, PointOn(kBlue, 1)}, {2, 0, PointOn(kGreen, 3)}, {0, 0, 52}}, 1),
       2,
       0,
       Bit(2, 0) | Bit(0, 0),
       1,
       {}},
      {"AtomicNothingOnASafePoint",
       Position(Variant::AtomicLudo, redBlue, {{0, 0, 5}, {1, 0, PointOn(kBlue, 9)}}),
       3,
       0,
       0,
       1,
       {}},
      {"OneKickedFirstCaptureWinsATwoSeatMatch",
       Position(Variant::OneKickedLudo, redBlue, {{0, 0, 4}, {1, 0, PointOn(kBlue, 8)}}),
       3,
       0,
       Bit(1, 0),
       1,
       {0, 1}},
      {"OneKickedCapturerIsPlacedAndTheNextSeatPlays",
       Position(Variant::OneKickedLudo, four, {{0, 0, 4}, {3, 0, PointOn(kBlue, 11)}}),
       6,
       0,
       Bit(3, 0),
       1,
       {0}},
      {"FinishingRollsAgain",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 52}, {0, 1, 3}}),
       4,
       0,
       0,
       0,
       {}},
      {"LastTokenHomePlacesTheSeatAndEndsATwoSeatMatch",
       Position(Variant::NormalLudo, redBlue, {{0, 0, 53}, {0, 1, 56}, {0, 2, 56}, {0, 3, 56}}),
       3,
       0,
       0,
       1,
       {0, 1}},
      {"LastTokenHomeOfFourSeatsPassesToTheNextSeat",
       Position(Variant::NormalLudo, four, {{0, 0, 53}, {0, 1, 56}, {0, 2, 56}, {0, 3, 56}}),
       3,
       0,
       0,
       1,
       {0}},
  };
}

INSTANTIATE_TEST_SUITE_P(Variants, RulesTable, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.name; });

TEST(RulesRoll, WhatARollAllows) {
  // Yard exit only on a six; an exact finish; a finished token is never offered.
  MatchState state = Position(Variant::NormalLudo, {kRed, kBlue}, {{0, 0, 52}, {0, 1, 56}});
  EXPECT_EQ(state.Roll(3), RollOutcome::Choose);
  EXPECT_EQ(state.LegalActions(), 0b0001);
  state = Position(Variant::NormalLudo, {kRed, kBlue}, {{0, 0, 52}, {0, 1, 56}});
  EXPECT_EQ(state.Roll(5), RollOutcome::Pass) << "52 + 5 overshoots the final point";
  EXPECT_EQ(state.current, 1);
  state = Position(Variant::NormalLudo, {kRed, kBlue}, {{0, 0, 52}});
  EXPECT_EQ(state.Roll(6), RollOutcome::Choose);
  EXPECT_EQ(state.LegalActions(), 0b1110) << "only the yard tokens can use a six";
  state = Position(Variant::NormalLudo, {kRed, kBlue}, {});
  EXPECT_EQ(state.Roll(3), RollOutcome::Pass) << "all in the yard and no six";
}

TEST(RulesRoll, TheThirdSixIsVoidAndTheStreakSpansSeats) {
  MatchState state = Position(Variant::NormalLudo, {kRed, kBlue}, {{0, 0, 10}});
  ASSERT_EQ(state.Roll(6), RollOutcome::Choose);
  state.Apply(RulesBoard(), 0);
  ASSERT_EQ(state.Roll(6), RollOutcome::Choose);
  state.Apply(RulesBoard(), 0);
  EXPECT_EQ(state.current, 0);
  EXPECT_EQ(state.Roll(6), RollOutcome::Void);
  EXPECT_EQ(state.current, 1);
  EXPECT_EQ(state.sixStreak, 0);
  EXPECT_FALSE(state.extraChance);

  // A six that four blocked tokens cannot use passes without ending the streak.
  state = Position(Variant::NormalLudo, {kRed, kBlue},
                   {{0, 0, 52}, {0, 1, 53}, {0, 2, 54}, {0, 3, 55}});
  EXPECT_EQ(state.Roll(6), RollOutcome::Pass);
  EXPECT_EQ(state.current, 1);
  EXPECT_EQ(state.sixStreak, 1);
  state.tokens[1][0].moveTo = 5;
  ASSERT_EQ(state.Roll(6), RollOutcome::Choose);
  state.Apply(RulesBoard(), 0);
  EXPECT_EQ(state.Roll(6), RollOutcome::Void) << "Blue's second six is the streak's third";
}

TEST(RulesRoll, ALaterYardExitResolvesNothing) {
  MatchState state = Position(Variant::AntiLudo, {kRed, kBlue}, {{1, 0, PointOn(kBlue, 1)}});
  state.tokens[0][0].fresh = false;  // out once before and sent back
  ASSERT_EQ(state.Roll(6), RollOutcome::Choose);
  EXPECT_EQ(state.Apply(RulesBoard(), 0).captured, 0);
  EXPECT_EQ(state.current, 0) << "the six's extra roll";
}

}  // namespace
