/*
 * Plays a batch of matches on worker threads, hands the outcomes over in match order and folds
 * them into shares and averages. Workers claim numbered runs under one mutex, play them unlocked
 * and leave the results in a ring, which one worker at a time empties from the oldest run on.
 * RunSimulation collects the outcomes in a vector; SimulationTally takes them one by one, and
 * Summarize feeds it from such a vector.
 */
#include "content/match/SimulationRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "content/match/RulesBoard.h"
#include "game/rules/RulesMatch.h"

namespace content::match {

namespace {
constexpr int kRulesOnlyRollCap = 100000;

MatchOutcome PlayOnRules(const SimulationPlan& plan, std::uint32_t seed) {
  std::vector<game::rules::RulesSeat> seats;
  for (const SeatConfig& seat : plan.config.seats) {
    // A seat that is not a computer goes in without a level.
    seats.push_back({static_cast<std::uint8_t>(seat.color),
                     seat.computer ? std::optional(seat.level) : std::nullopt});
  }
  auto played = game::rules::PlayRulesMatch(RulesBoard(), plan.config.mode, seats, seed,
                                            plan.options.trace, kRulesOnlyRollCap);
  MatchOutcome outcome;
  outcome.seed = seed;
  outcome.finished = played.finished;
  outcome.rolls = played.rolls;
  outcome.captures = played.captures;
  for (std::uint8_t colour : played.places) {
    outcome.places.push_back(static_cast<game::match::GotiColor>(colour));
  }
  outcome.trace = std::move(played.trace);
  return outcome;
}
}  // namespace

void PlaySimulation(const SimulationPlan& plan, const std::function<void(MatchOutcome&&)>& take,
                    const std::function<void(int done)>& progress) {
  const int matches = std::max(plan.matches, 0);
  // The inner max keeps clamp's upper bound from falling below 1. Eight threads for three matches
  // become three; with no matches one worker starts, finds no run and returns.
  const int threads = std::clamp(plan.threads, 1, std::max(matches, 1));
  // Workers take runs of consecutive matches (many for the quick rules-only matches, so that
  // the lock is taken rarely; one for scene matches). A finished run waits in a ring until
  // every earlier run is handed over; a worker starts run r only while r is within the ring of
  // the oldest run not handed over yet. The worker that finishes that oldest run hands over it
  // and every finished run after it, so no worker waits for another thread to be scheduled.
  const int runLength = plan.rulesOnly ? 32 : 1;
  // Rounds up: 100 matches in runs of 32 make 4 runs, the last holding matches 96 to 99.
  const int runs = (matches + runLength - 1) / runLength;
  const int window = 16 * threads;
  std::vector<std::vector<MatchOutcome>> ring(static_cast<std::size_t>(window));
  std::mutex mutex;
  std::condition_variable roomy;
  int next = 0;
  // Written under the mutex, but atomic because the progress loop reads it without the lock.
  std::atomic<int> handed{0};  // runs handed over
  bool handing = false;
  const auto slot = [&](int run) -> std::vector<MatchOutcome>& {
    return ring[static_cast<std::size_t>(run % window)];
  };
  const auto work = [&] {
    std::vector<MatchOutcome> played;
    for (;;) {
      std::unique_lock lock(mutex);
      roomy.wait(lock, [&] { return next >= runs || next < handed.load() + window; });
      if (next >= runs) return;
      const int run = next++;
      lock.unlock();
      played.clear();
      for (int i = run * runLength; i < std::min(matches, (run + 1) * runLength); ++i) {
        const std::uint32_t seed = plan.seedBase + static_cast<std::uint32_t>(i);
        played.push_back(plan.rulesOnly ? PlayOnRules(plan, seed)
                                        : PlayMatch(plan.config, plan.options, seed));
      }
      lock.lock();
      // A run holds at least one match, so an empty slot means "not finished yet". The swap also
      // gives back the slot's emptied vector for reuse.
      std::swap(slot(run), played);
      // While another worker is handing over, this run just waits in its slot: that worker looks
      // at the next slot under the same mutex before it clears the flag, so no run is missed.
      if (handing || run != handed.load()) continue;
      handing = true;
      for (int h = run; h < runs && !slot(h).empty(); h = handed.load()) {
        std::swap(slot(h), played);
        // The lock is free during `take`, so others go on playing and storing; `handing` alone
        // keeps the calls in order and one at a time.
        lock.unlock();
        for (MatchOutcome& outcome : played) take(std::move(outcome));
        played.clear();
        lock.lock();
        // Moves on only after `take` has returned for the whole run, since this frees the slot for
        // run h + window.
        handed.store(h + 1);
      }
      handing = false;
      lock.unlock();
      roomy.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  if (progress) {
    // Starting at -1 reports 0 at once, even for an empty plan. The min above matters for a short
    // last run: 4 runs of 32 would show 128 of 100 matches.
    for (int shown = -1; shown < matches;) {
      const int now = std::min(matches, handed.load() * runLength);
      if (now != shown) progress(now);
      shown = now;
      if (now < matches) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  for (std::thread& worker : workers) worker.join();
}

std::vector<MatchOutcome> RunSimulation(const SimulationPlan& plan,
                                        const std::function<void(int done)>& progress) {
  std::vector<MatchOutcome> outcomes;
  outcomes.reserve(static_cast<std::size_t>(std::max(plan.matches, 0)));
  // The vector needs no lock: calls to `take` never overlap, and the workers are joined before
  // PlaySimulation returns.
  PlaySimulation(
      plan, [&](MatchOutcome&& outcome) { outcomes.push_back(std::move(outcome)); }, progress);
  return outcomes;
}

void RunningSpread::Add(double value) {
  ++count_;
  sum_ += value;
  const double before = mean_;
  mean_ += (value - before) / static_cast<double>(count_);
  // Needs the mean from before and after this value. For 2 then 4 the mean goes from 2 to 3 and
  // this adds 2 * 1 = 2, so Result gives a mean of 3 and a deviation of sqrt(2 / 2) = 1.
  squares_ += (value - before) * (value - mean_);
}

Spread RunningSpread::Result() const {
  if (count_ == 0) return {};
  const auto n = static_cast<double>(count_);
  return {sum_ / n, std::sqrt(std::max(squares_, 0.0) / n)};
}

void SimulationTally::Add(const MatchOutcome& o) {
  ++matches_;
  // A stalled match is listed by seed but still counts in the averages and in the divisor of the
  // shares.
  if (!o.finished) stalledSeeds_.push_back(o.seed);
  for (std::size_t p = 0; p < o.places.size() && p < 4; ++p) {
    const auto color = static_cast<std::size_t>(o.places[p]);
    if (color < places_.size()) ++places_[color][p];
  }
  captures_ += o.captures;
  frames_.Add(static_cast<double>(o.frames));
  gameSeconds_.Add(o.gameSeconds);
  rolls_.Add(static_cast<double>(o.rolls));
}

SimulationSummary SimulationTally::Summary(const SimulationPlan& plan) const {
  SimulationSummary summary;
  summary.matches = matches_;
  summary.stalledSeeds = stalledSeeds_;
  for (const SeatConfig& seat : plan.config.seats) {
    const auto color = static_cast<std::size_t>(seat.color);
    // Every match of a plan has the same seats, so a seated colour played them all.
    if (color < summary.seatedMatches.size()) summary.seatedMatches[color] = matches_;
  }
  for (std::size_t c = 0; c < places_.size(); ++c) {
    for (std::size_t p = 0; p < 4; ++p) {
      summary.placeShare[c][p] = matches_ > 0 ? static_cast<double>(places_[c][p]) / matches_ : 0.0;
    }
  }
  summary.capturesPerMatch = matches_ > 0 ? static_cast<double>(captures_) / matches_ : 0.0;
  summary.frames = frames_.Result();
  summary.gameSeconds = gameSeconds_.Result();
  summary.rolls = rolls_.Result();
  return summary;
}

SimulationSummary Summarize(const SimulationPlan& plan, const std::vector<MatchOutcome>& outcomes) {
  SimulationTally tally;
  for (const MatchOutcome& outcome : outcomes) tally.Add(outcome);
  return tally.Summary(plan);
}

}  // namespace content::match
