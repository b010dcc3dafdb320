#include <gtest/gtest.h>

#include "content/match/SimulationRun.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;

// Many matches of every variant and of Blitz at a coarse frame time, with four computer seats
// and with a computer and a person seat: none may stall. Sized to about a minute on two cores
// (fewer matches in an unoptimised build).
#ifdef NDEBUG
constexpr int kMatchesPerSetUp = 50;
#else
constexpr int kMatchesPerSetUp = 20;
#endif

struct SetUp {
  LudoGameMode mode;
  bool blitz;
};

class SimulationSmoke : public ::testing::TestWithParam<SetUp> {};

TEST_P(SimulationSmoke, NoMatchStalls) {
  const std::vector<std::vector<SeatConfig>> seatings{
      {{GotiColor::Red, true},
       {GotiColor::Green, true},
       {GotiColor::Yellow, true},
       {GotiColor::Blue, true}},
      {{GotiColor::Yellow, true}, {GotiColor::Red, false}}};
  for (const auto& seats : seatings) {
    SimulationPlan plan;
    plan.config.mode = GetParam().mode;
    plan.config.blitz = GetParam().blitz;
    plan.config.stake = 50;
    plan.config.seats = seats;
    plan.options.frameTime = 1.0f / 15.0f;
    plan.seedBase = 1000;
    plan.matches = kMatchesPerSetUp;
    plan.threads = 2;
    const SimulationSummary summary = Summarize(plan, RunSimulation(plan));
    EXPECT_TRUE(summary.stalledSeeds.empty())
        << summary.stalledSeeds.size() << " stalled, first seed " << summary.stalledSeeds.front();
    EXPECT_EQ(summary.matches, kMatchesPerSetUp);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, SimulationSmoke,
                         ::testing::Values(SetUp{LudoGameMode::NormalLudo, false},
                                           SetUp{LudoGameMode::AtomicLudo, false},
                                           SetUp{LudoGameMode::AntiLudo, false},
                                           SetUp{LudoGameMode::OneKickedLudo, false},
                                           SetUp{LudoGameMode::NormalLudo, true}));

}  // namespace
