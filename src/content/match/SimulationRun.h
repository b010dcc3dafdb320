#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/match/MatchSimulator.h"

namespace content::match {

// Many matches of one set-up: match i uses seed base + i, so the results are the same for
// every number of threads.
struct SimulationPlan {
  MatchConfig config;
  SimulationOptions options;
  std::uint32_t seedBase = 1;
  int matches = 1;
  int threads = 1;
  // Play on the rules model alone: no scene, no animations, no timing (frames and game
  // seconds stay 0; a match still running after 100,000 rolls counts as stalled).
  bool rulesOnly = false;
};

// Plays the plan, one world per thread; `progress` (if set) is called on the calling thread
// with the number of matches done so far. Outcomes come back in match order.
std::vector<MatchOutcome> RunSimulation(const SimulationPlan& plan,
                                        const std::function<void(int done)>& progress = {});

struct Spread {
  double mean = 0.0;
  double deviation = 0.0;  // population standard deviation
};

struct SimulationSummary {
  int matches = 0;
  std::vector<std::uint32_t> stalledSeeds;
  // Per colour (index = GotiColor value), the share of matches in which it took place p + 1.
  std::array<std::array<double, 4>, 5> placeShare{};
  std::array<int, 5> seatedMatches{};
  Spread frames, gameSeconds, rolls;
  double capturesPerMatch = 0.0;
};

SimulationSummary Summarize(const SimulationPlan& plan, const std::vector<MatchOutcome>& outcomes);

}  // namespace content::match
