#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <vector>

#include "content/match/RulesBoard.h"
#include "game/rules/Die.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/HardPlayer.h"
#include "game/rules/RulesMatch.h"

namespace {

using namespace game::rules;

// Whole matches of Easy seats on the rules model (what `ludo simulate --rules-only` plays with
// its default seats), back to back on one core: die rolls per second. Arguments: the variant
// and the seats (4, or 2: red and yellow).
void BM_RulesOnlyRolls(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const std::vector<RulesSeat> seats =
      state.range(1) == 2
          ? std::vector<RulesSeat>{{1, Level::Easy}, {3, Level::Easy}}
          : std::vector<RulesSeat>{
                {1, Level::Easy}, {4, Level::Easy}, {3, Level::Easy}, {2, Level::Easy}};
  std::uint32_t seed = 1;
  std::int64_t rolls = 0;
  for (auto _ : state) {
    const auto outcome =
        PlayRulesMatch(content::match::RulesBoard(), variant, seats, seed++, false);
    rolls += outcome.rolls;
    benchmark::DoNotOptimize(outcome.places.data());
  }
  state.SetItemsProcessed(rolls);
  state.counters["rolls/s"] =
      benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RulesOnlyRolls)
    ->ArgsProduct({{0, 1, 2, 3}, {4, 2}})
    ->ArgNames({"variant", "seats"})
    ->Unit(benchmark::kMicrosecond);

// Positions where Hard decides, from Hard against three Easy seats (and two-seat matches).
std::vector<MatchState> HardDecisions(Variant variant, std::size_t wanted) {
  const Board& board = content::match::RulesBoard();
  std::vector<MatchState> positions;
  HardPlayer hard(board);
  for (std::uint32_t seed = 1; positions.size() < wanted; ++seed) {
    const int seatCount = seed % 2 == 0 ? 2 : 4;
    const std::vector<std::uint8_t> colours{1, 4, 3, 2};
    MatchState state =
        MatchState::Start(variant, std::span(colours.data(), static_cast<std::size_t>(seatCount)));
    Die die = Die::Seeded(seed);
    EasyPlayer easy;
    while (!state.Over() && positions.size() < wanted) {
      if (state.Roll(die.Roll()) != RollOutcome::Choose) continue;
      int token = 0;
      if (state.current == 0) {
        if (std::popcount(state.LegalActions()) > 1) positions.push_back(state);
        token = hard.Choose(state);
      } else {
        token = easy.Choose(state, board);
      }
      state.Apply(board, token);
    }
  }
  return positions;
}

// Hard's thinking time per decision with a choice to make, one core: the median and the 99th
// percentile over the positions of real matches.
void BM_HardDecision(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const std::vector<MatchState> positions = HardDecisions(variant, 4000);
  HardPlayer hard(content::match::RulesBoard());
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::size_t next = 0;
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    // Wraps round when the positions run out; 4,000 iterations over 4,000 positions visit each one
    // once.
    const MatchState& position = positions[next++ % positions.size()];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(hard.Choose(position));
    const auto stop = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    // Read after the clock has stopped, and before the next choice, since it belongs to the latest
    // one.
    nodes += hard.LastNodes();
  }
  std::sort(micros.begin(), micros.end());
  // Without the empty check, size() - 1 would wrap to a huge index. With 4,000 samples the median
  // is index 1999 (1999.5 cut down) and the 99th percentile index 3959.
  const auto at = [&](double q) {
    return micros.empty()
               ? 0.0
               : micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
  state.counters["nodes"] =
      micros.empty() ? 0.0 : static_cast<double>(nodes) / static_cast<double>(micros.size());
}
// The iteration count matches the number of positions collected above; change the two together to
// keep each position weighted equally.
BENCHMARK(BM_HardDecision)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Iterations(4000);

}  // namespace

BENCHMARK_MAIN();
