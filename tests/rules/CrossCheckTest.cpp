/*
 * Runs whole scene matches with tracing on and replays each trace on the rules model, so that two
 * accounts of the rules check each other. For each mode in the suite, every seating becomes a
 * simulation plan; its outcomes go to ReplayTrace with the matching seats and variant, and each
 * match that disagrees adds a line naming its seed. The verdict comes after all matches have run,
 * so one failure does not hide the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceReplay.h"
#include "content/match/RulesBoard.h"
#include "content/match/SimulationRun.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

// Scene matches per set-up; four set-ups per variant (300 matches). Under a minute on two
// cores in an optimised build.
#ifdef NDEBUG
constexpr int kMatchesPerSetUp = 75;
#else
constexpr int kMatchesPerSetUp = 10;
#endif

struct Seating {
  std::vector<SeatConfig> seats;
  float frameTime;
};

std::vector<Seating> Seatings() {
  const std::vector<SeatConfig> fourComputers{{GotiColor::Red, true},
                                              {GotiColor::Green, true},
                                              {GotiColor::Yellow, true},
                                              {GotiColor::Blue, true}};
  const std::vector<SeatConfig> mixed{
      {GotiColor::Yellow, true}, {GotiColor::Red, false}, {GotiColor::Blue, false}};
  const std::vector<SeatConfig> twoPersons{{GotiColor::Blue, false}, {GotiColor::Green, false}};
  return {{fourComputers, 1.0f / 60.0f},
          {fourComputers, 1.0f / 15.0f},
          {mixed, 1.0f / 60.0f},
          {twoPersons, 1.0f / 15.0f}};
}

class CrossCheck : public ::testing::TestWithParam<LudoGameMode> {};

TEST_P(CrossCheck, TheModelReplaysSceneMatchesStepByStep) {
  // The cast needs both enums to give the same number to the same variant.
  const auto variant = static_cast<game::rules::Variant>(GetParam());
  int matches = 0;
  int rolls = 0;
  std::vector<std::string> disagreements;
  // A mode with the value 1, for example, starts its four seatings at 200000, 201000, 202000 and
  // 203000.
  std::uint32_t seedBase = 100000u * (static_cast<std::uint32_t>(GetParam()) + 1);
  for (const Seating& seating : Seatings()) {
    SimulationPlan plan;
    plan.config.mode = GetParam();
    plan.config.seats = seating.seats;
    plan.options.frameTime = seating.frameTime;
    plan.options.trace = true;
    plan.seedBase = seedBase;
    plan.matches = kMatchesPerSetUp;
    plan.threads = 2;
    seedBase += 1000;
    std::vector<rules_check::ReplaySeat> seats;
    for (const SeatConfig& seat : seating.seats) {
      seats.push_back({static_cast<std::uint8_t>(seat.color), seat.computer});
    }
    for (const MatchOutcome& outcome : RunSimulation(plan)) {
      const auto report =
          rules_check::ReplayTrace(RulesBoard(), variant, seats, outcome.trace, outcome.finished);
      ++matches;
      rolls += report.rolls;
      if (!report.disagreement.empty()) {
        // The frame time is printed as its rate; adding 0.5 rounds, so a quotient just below 15
        // does not print as 14.
        disagreements.push_back("seed " + std::to_string(outcome.seed) + " (" +
                                std::to_string(seating.seats.size()) + " seats, 1/" +
                                std::to_string(static_cast<int>(1.0f / seating.frameTime + 0.5f)) +
                                " s): " + report.disagreement);
      }
    }
  }
  // Empty traces could agree with anything, so the replay must have seen more than 50 rolls a
  // match on average.
  EXPECT_GT(rolls, matches * 50);
  // front() is evaluated only when the check fails, and then the list holds at least one entry.
  EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " of " << matches
                                     << " matches disagree; first: " << disagreements.front();
  for (std::size_t i = 0; i < disagreements.size() && i < 8; ++i) {
    std::cerr << disagreements[i] << '\n';
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, CrossCheck,
                         ::testing::Values(LudoGameMode::NormalLudo, LudoGameMode::AtomicLudo,
                                           LudoGameMode::AntiLudo, LudoGameMode::OneKickedLudo));

}  // namespace
