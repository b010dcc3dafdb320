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

// Plays the plan, one world per thread, and hands every outcome to `take` in match order, one
// at a time, as the matches finish (on the worker thread that finished the oldest match still
// waiting): nothing of a match is kept once `take` returns. Workers run at most a bounded
// number of matches ahead of the oldest one not handed over, so the memory held does not grow
// with the number of matches. `progress` (if set) is called on the calling thread with the
// number of matches handed over so far, about ten times a second.
void PlaySimulation(const SimulationPlan& plan, const std::function<void(MatchOutcome&&)>& take,
                    const std::function<void(int done)>& progress = {});

// Plays the plan and keeps every outcome, in match order (for tests and --trace).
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

// A mean and spread folded value by value: the mean from the plain sum (as a sum over all the
// values gives it), the spread by Welford's method (it can differ from a second pass over the
// values in the last of its 17 digits). The same values in the same order give the same result.
class RunningSpread {
 public:
  void Add(double value);
  Spread Result() const;

 private:
  std::uint64_t count_ = 0;
  double sum_ = 0.0;
  double mean_ = 0.0;     // the running mean, for the spread
  double squares_ = 0.0;  // sum of squared distances from the running mean
};

// The summary folded match by match: counts and sums only, so its size does not depend on the
// number of matches (the seeds of stalled matches aside).
class SimulationTally {
 public:
  void Add(const MatchOutcome& outcome);
  SimulationSummary Summary(const SimulationPlan& plan) const;

 private:
  int matches_ = 0;
  std::vector<std::uint32_t> stalledSeeds_;
  std::array<std::array<int, 4>, 5> places_{};
  std::int64_t captures_ = 0;
  RunningSpread frames_, gameSeconds_, rolls_;
};

SimulationSummary Summarize(const SimulationPlan& plan, const std::vector<MatchOutcome>& outcomes);

}  // namespace content::match
