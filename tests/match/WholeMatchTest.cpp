/*
 * Plays whole matches through PlayMatch and RunSimulation and checks their outcomes: that they
 * finish, rank the seats completely, replay from a seed and write a trace. Config builds the match
 * settings, the options set the frame time and the trace, and the seed decides how the match
 * plays. The frame time of 1/15 s needs a quarter of the frames that 1/60 s would for the same
 * game time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/match/SimulationRun.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

MatchConfig Config(LudoGameMode mode, bool blitz, std::vector<SeatConfig> seats) {
  MatchConfig config;
  config.mode = mode;
  config.blitz = blitz;
  config.stake = 100;
  config.seats = std::move(seats);
  return config;
}

const std::vector<SeatConfig> kFourComputers{{GotiColor::Red, true},
                                             {GotiColor::Green, true},
                                             {GotiColor::Yellow, true},
                                             {GotiColor::Blue, true}};

// An ASSERT leaves only this helper, so a wrong number of places does not stop the test that
// called it.
void ExpectCompleteRanking(const MatchOutcome& outcome, std::size_t seats) {
  EXPECT_TRUE(outcome.finished) << "seed " << outcome.seed;
  ASSERT_EQ(outcome.places.size(), seats);
  std::vector<GotiColor> distinct = outcome.places;
  // std::unique drops only neighbouring duplicates, so the copy is sorted first; a colour ranked
  // twice then makes it return a position before the end.
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
}

// Four variants with and without Blitz make eight matches, all with seed 3.
TEST(WholeMatch, EveryVariantAndBlitzPlaysToTheEndByComputer) {
  for (LudoGameMode mode : {LudoGameMode::NormalLudo, LudoGameMode::AtomicLudo,
                            LudoGameMode::AntiLudo, LudoGameMode::OneKickedLudo}) {
    for (bool blitz : {false, true}) {
      SimulationOptions options;
      options.frameTime = 1.0f / 15.0f;
      const MatchOutcome outcome = PlayMatch(Config(mode, blitz, kFourComputers), options, 3);
      // Names the variant in failures of the checks below; it has to be alive when they run.
      SCOPED_TRACE(::testing::Message()
                   << "variant " << static_cast<int>(mode) << " blitz " << blitz);
      ExpectCompleteRanking(outcome, 4);
      EXPECT_GT(outcome.rolls, 0);
    }
  }
}

// No seat is a computer, so the match ends only if the simulation supplies the taps.
TEST(WholeMatch, AMatchPlayedOnlyByTapsEnds) {
  SimulationOptions options;
  options.frameTime = 1.0f / 15.0f;
  const MatchOutcome outcome = PlayMatch(
      Config(LudoGameMode::NormalLudo, false, {{GotiColor::Red, false}, {GotiColor::Blue, false}}),
      options, 11);
  ExpectCompleteRanking(outcome, 2);
}

// Runs one plan on one thread and then on three. Match i takes seed 40 + i and is stored at index
// i, whichever thread finishes first, so the two result lists can be compared entry by entry.
TEST(WholeMatch, ASeedReplaysTheSameMatchWhateverTheThreadCount) {
  SimulationPlan plan;
  plan.config =
      Config(LudoGameMode::AtomicLudo, false,
             {{GotiColor::Red, true}, {GotiColor::Green, false}, {GotiColor::Blue, true}});
  plan.options.frameTime = 1.0f / 15.0f;
  plan.options.trace = true;
  plan.seedBase = 40;
  plan.matches = 4;
  plan.threads = 1;
  const auto one = RunSimulation(plan);
  plan.threads = 3;
  const auto three = RunSimulation(plan);
  ASSERT_EQ(one.size(), three.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(one[i].seed, 40u + i);
    EXPECT_EQ(one[i].frames, three[i].frames);
    EXPECT_EQ(one[i].places, three[i].places);
    EXPECT_EQ(one[i].trace, three[i].trace);
  }
  // Without this check, a simulation that ignored its seed would pass the comparisons above.
  EXPECT_NE(one[0].trace, one[1].trace) << "different seeds play different matches";
}

TEST(WholeMatch, ATraceListsRollsMovesAndPlaces) {
  SimulationOptions options;
  options.frameTime = 1.0f / 15.0f;
  options.trace = true;
  const MatchOutcome outcome = PlayMatch(
      Config(LudoGameMode::NormalLudo, false, {{GotiColor::Red, true}, {GotiColor::Blue, true}}),
      options, 2);
  // True if any line of the trace contains the text, wherever it stands in the line.
  const auto has = [&](const char* word) {
    return std::any_of(outcome.trace.begin(), outcome.trace.end(),
                       [&](const std::string& line) { return line.find(word) != line.npos; });
  };
  EXPECT_TRUE(has("roll"));
  EXPECT_TRUE(has("out"));
  EXPECT_TRUE(has("move"));
  // With two seats, place 2 is the last, so the trace runs to the end of the ranking.
  EXPECT_TRUE(has("place 2"));
}

}  // namespace
