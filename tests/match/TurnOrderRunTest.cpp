#include <gtest/gtest.h>

#include <sstream>

#include "content/match/SimulationRun.h"
#include "content/match/TurnOrderCheck.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

// The turn-order check over whole matches of the simulator, for every variant, in Blitz and
// out of it, at 1/15 and 1/60 s frames, with computer seats only and with seats played by
// the person bot. A few hundred matches per variant, sized to some seconds each on two cores
// (a few of them in an unoptimised build, where the long frames carry the run).
#ifdef NDEBUG
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

struct Seating {
  const char* seating;
  std::vector<SeatConfig> seats;
  float frameTime;
  int matches;  // per Blitz and per plain match
  int unoptimisedMatches;
};

std::vector<Seating> Seatings() {
  const std::vector<SeatConfig> four{{GotiColor::Red, true},
                                     {GotiColor::Green, true},
                                     {GotiColor::Yellow, true},
                                     {GotiColor::Blue, true}};
  const std::vector<SeatConfig> personAndComputer{{GotiColor::Red, false},
                                                  {GotiColor::Yellow, true}};
  const std::vector<SeatConfig> three{
      {GotiColor::Blue, false}, {GotiColor::Green, true}, {GotiColor::Red, false}};
  return {{"four computers", four, 1.0f / 15.0f, 30, 1},
          {"a person and a computer", personAndComputer, 1.0f / 15.0f, 50, 3},
          {"two persons and a computer", three, 1.0f / 15.0f, 30, 1},
          {"a person and a computer", personAndComputer, 1.0f / 60.0f, 20, 1},
          {"four computers", four, 1.0f / 60.0f, 10, 0}};
}

std::string Faults(const std::vector<MatchOutcome>& outcomes, int& count, float frameTime,
                   bool blitz) {
  std::ostringstream text;
  for (const MatchOutcome& outcome : outcomes) {
    for (const auto& fault : CheckTurnOrder(outcome.trace, RollFrames(frameTime, blitz))) {
      if (++count <= 10)
        text << "\n  seed " << outcome.seed << " frame " << fault.frame << ": " << fault.what;
    }
  }
  return text.str();
}

class TurnOrderRun : public ::testing::TestWithParam<LudoGameMode> {};

TEST_P(TurnOrderRun, EveryTurnGoesToTheRightSeat) {
  int total = 0;
  for (const Seating& setUp : Seatings()) {
    for (bool blitz : {false, true}) {
      SimulationPlan plan;
      plan.config.mode = GetParam();
      plan.config.blitz = blitz;
      plan.config.stake = 50;
      plan.config.seats = setUp.seats;
      plan.options.frameTime = setUp.frameTime;
      plan.options.trace = true;
      plan.seedBase = 5000;
      plan.matches = kOptimised ? setUp.matches : setUp.unoptimisedMatches;
      if (plan.matches == 0) continue;
      plan.threads = 2;
      const auto outcomes = RunSimulation(plan);
      int count = 0;
      const std::string faults = Faults(outcomes, count, setUp.frameTime, blitz);
      EXPECT_EQ(count, 0) << setUp.seating << (blitz ? ", Blitz" : "") << ", 1/"
                          << static_cast<int>(1.0f / setUp.frameTime + 0.5f)
                          << " s frames:" << faults;
      total += static_cast<int>(outcomes.size());
    }
  }
  EXPECT_GT(total, 0);
}

std::string VariantName(const ::testing::TestParamInfo<LudoGameMode>& info) {
  constexpr const char* kNames[] = {"Normal", "Atomic", "Anti", "OneKicked"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Variants, TurnOrderRun,
                         ::testing::Values(LudoGameMode::NormalLudo, LudoGameMode::AtomicLudo,
                                           LudoGameMode::AntiLudo, LudoGameMode::OneKickedLudo),
                         VariantName);

// Matches in which turns once went to the wrong seat: a captured token's return re-armed the
// computer's roll while the chance was passing.
struct ReportedSeed {
  LudoGameMode mode;
  bool blitz;
  int seats;
  float frameTime;
  std::uint32_t seed;
  bool long_;  // a long match, left to optimised builds
};

TEST(TurnOrderRun, TheReportedSeedsPlayEveryTurnInOrder) {
  const ReportedSeed seeds[] = {
      {LudoGameMode::NormalLudo, true, 2, 1.0f / 60.0f, 1010093, false},
      {LudoGameMode::AntiLudo, false, 4, 1.0f / 60.0f, 2810137, true},
      {LudoGameMode::OneKickedLudo, false, 4, 1.0f / 15.0f, 5010050, false},
      {LudoGameMode::NormalLudo, false, 4, 1.0f / 15.0f, 810006, false}};
  const GotiColor clockwise[] = {GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                 GotiColor::Blue};
  for (const ReportedSeed& s : seeds) {
    if (s.long_ && !kOptimised) continue;
    MatchConfig config;
    config.mode = s.mode;
    config.blitz = s.blitz;
    for (int i = 0; i < s.seats; ++i) config.seats.push_back({clockwise[i], true});
    SimulationOptions options;
    options.frameTime = s.frameTime;
    options.trace = true;
    const MatchOutcome outcome = PlayMatch(config, options, s.seed);
    EXPECT_TRUE(outcome.finished) << "seed " << s.seed;
    int count = 0;
    const std::string faults = Faults({outcome}, count, s.frameTime, s.blitz);
    EXPECT_EQ(count, 0) << faults;
  }
}

}  // namespace
