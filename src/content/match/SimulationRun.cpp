#include "content/match/SimulationRun.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "content/match/RulesBoard.h"
#include "game/rules/RulesMatch.h"

namespace content::match {

namespace {
constexpr int kRulesOnlyRollCap = 100000;

MatchOutcome PlayOnRules(const SimulationPlan& plan, std::uint32_t seed) {
  std::vector<game::rules::RulesSeat> seats;
  for (const SeatConfig& seat : plan.config.seats) {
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

std::vector<MatchOutcome> RunSimulation(const SimulationPlan& plan,
                                        const std::function<void(int done)>& progress) {
  const int matches = std::max(plan.matches, 0);
  std::vector<MatchOutcome> outcomes(static_cast<std::size_t>(matches));
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  const auto work = [&] {
    for (int i = next.fetch_add(1); i < matches; i = next.fetch_add(1)) {
      const std::uint32_t seed = plan.seedBase + static_cast<std::uint32_t>(i);
      outcomes[static_cast<std::size_t>(i)] =
          plan.rulesOnly ? PlayOnRules(plan, seed) : PlayMatch(plan.config, plan.options, seed);
      done.fetch_add(1);
    }
  };
  const int threads = std::clamp(plan.threads, 1, std::max(matches, 1));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  if (progress) {
    int shown = -1;
    while (shown < matches) {
      const int now = done.load();
      if (now != shown) {
        progress(now);
        shown = now;
      }
      if (now < matches) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  for (std::thread& worker : workers) worker.join();
  return outcomes;
}

namespace {
template <typename Value>
Spread SpreadOf(const std::vector<MatchOutcome>& outcomes, Value value) {
  Spread s;
  if (outcomes.empty()) return s;
  for (const MatchOutcome& o : outcomes) s.mean += value(o);
  s.mean /= static_cast<double>(outcomes.size());
  double squares = 0.0;
  for (const MatchOutcome& o : outcomes) squares += (value(o) - s.mean) * (value(o) - s.mean);
  s.deviation = std::sqrt(squares / static_cast<double>(outcomes.size()));
  return s;
}
}  // namespace

SimulationSummary Summarize(const SimulationPlan& plan, const std::vector<MatchOutcome>& outcomes) {
  SimulationSummary summary;
  summary.matches = static_cast<int>(outcomes.size());
  for (const MatchOutcome& o : outcomes) {
    if (!o.finished) summary.stalledSeeds.push_back(o.seed);
    for (std::size_t p = 0; p < o.places.size() && p < 4; ++p) {
      const auto color = static_cast<std::size_t>(o.places[p]);
      if (color < summary.placeShare.size()) summary.placeShare[color][p] += 1.0;
    }
    summary.capturesPerMatch += o.captures;
  }
  for (const SeatConfig& seat : plan.config.seats) {
    const auto color = static_cast<std::size_t>(seat.color);
    if (color < summary.seatedMatches.size()) summary.seatedMatches[color] = summary.matches;
  }
  for (std::size_t c = 0; c < summary.placeShare.size(); ++c) {
    for (double& share : summary.placeShare[c]) {
      share = summary.matches > 0 ? share / summary.matches : 0.0;
    }
  }
  if (summary.matches > 0) summary.capturesPerMatch /= summary.matches;
  summary.frames = SpreadOf(outcomes, [](const auto& o) { return static_cast<double>(o.frames); });
  summary.gameSeconds = SpreadOf(outcomes, [](const auto& o) { return o.gameSeconds; });
  summary.rolls = SpreadOf(outcomes, [](const auto& o) { return static_cast<double>(o.rolls); });
  return summary;
}

}  // namespace content::match
