#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/match/SimulationRun.h"

namespace {

using namespace content::match;
using game::match::GotiColor;

SimulationPlan RulesPlan(int matches, int threads) {
  SimulationPlan plan;
  plan.config.seats = {{GotiColor::Red, true},
                       {GotiColor::Green, true},
                       {GotiColor::Yellow, true},
                       {GotiColor::Blue, true}};
  plan.rulesOnly = true;
  plan.seedBase = 900;
  plan.matches = matches;
  plan.threads = threads;
  return plan;
}

// Outcomes reach the fold in match order whatever the threads, also when the workers run far
// ahead of a slow first match (more matches than the workers may run ahead of it).
TEST(SimulationFold, HandsOverEveryMatchInOrderOnAnyNumberOfThreads) {
  for (int threads : {1, 3, 8}) {
    const SimulationPlan plan = RulesPlan(1500, threads);
    std::vector<std::uint32_t> seeds;
    SimulationTally tally;
    PlaySimulation(plan, [&](MatchOutcome&& outcome) {
      seeds.push_back(outcome.seed);
      tally.Add(outcome);
    });
    ASSERT_EQ(seeds.size(), 1500u) << threads << " threads";
    for (std::size_t i = 0; i < seeds.size(); ++i) ASSERT_EQ(seeds[i], 900u + i);
    const SimulationSummary folded = tally.Summary(plan);
    const SimulationSummary kept = Summarize(plan, RunSimulation(RulesPlan(1500, 1)));
    EXPECT_EQ(folded.matches, kept.matches);
    EXPECT_EQ(folded.placeShare, kept.placeShare);
    EXPECT_EQ(folded.rolls.mean, kept.rolls.mean);
    EXPECT_EQ(folded.rolls.deviation, kept.rolls.deviation);
    EXPECT_EQ(folded.capturesPerMatch, kept.capturesPerMatch);
  }
}

// The folded mean is the plain sum's; the spread agrees with a second pass over the values.
TEST(SimulationFold, RunningSpreadMatchesTwoPasses) {
  const std::vector<std::vector<double>> cases{
      {}, {7.0}, {3.0, 3.0, 3.0}, {1.0, 2.0, 3.0, 4.0}, {1e9, 1e9 + 1, 1e9 + 2}, {0.1, 0.7, 0.2}};
  for (const auto& values : cases) {
    RunningSpread running;
    double sum = 0.0;
    for (double v : values) {
      running.Add(v);
      sum += v;
    }
    const Spread s = running.Result();
    if (values.empty()) {
      EXPECT_EQ(s.mean, 0.0);
      EXPECT_EQ(s.deviation, 0.0);
      continue;
    }
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) squares += (v - mean) * (v - mean);
    EXPECT_EQ(s.mean, mean);
    EXPECT_NEAR(s.deviation, std::sqrt(squares / static_cast<double>(values.size())),
                1e-12 * std::max(1.0, mean));
  }
}

}  // namespace
