#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/match/MatchSimulator.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/WinManager.h"

namespace {

using content::match::MatchConfig;
using content::match::MatchSession;
using content::match::SimulationOptions;
using game::match::GotiColor;

MatchConfig FourComputers() {
  MatchConfig config;
  config.seats = {{GotiColor::Red, true},
                  {GotiColor::Green, true},
                  {GotiColor::Yellow, true},
                  {GotiColor::Blue, true}};
  return config;
}

SimulationOptions At(float frameTime) {
  SimulationOptions options;
  options.frameTime = frameTime;
  return options;
}

// One frame of the world of a 4-seat computer match (the world's Step alone; computer seats
// need no bot), matches played back to back. Reports the median and 99th percentile frame and
// the allocations per frame; "steady" frames are those in which no token ended a step and no
// effect or marker was made, which must not allocate.
void BM_FourSeatFrame(benchmark::State& state) {
  const float frameTime = 1.0f / static_cast<float>(state.range(0));
  std::uint32_t seed = 1;
  auto session = std::make_unique<MatchSession>(FourComputers(), At(frameTime), seed);
  std::vector<double> micros;
  // Room for 1,048,576 samples up front, so that growing the vector doesn't disturb the library's
  // own timing of the loop.
  micros.reserve(1 << 20);
  std::size_t allocations = 0;
  std::size_t steadyFrames = 0;
  std::size_t steadyAllocating = 0;
  for (auto _ : state) {
    // Fetched again on each pass, because the previous pass may have replaced the session and its
    // runner.
    engine::HeadlessRunner& runner = session->runner();
    const auto& objects = runner.world().Objects();
    const std::size_t objectsBefore = objects.size();
    const engine::GameObject* newestBefore = objects.empty() ? nullptr : objects.back().get();
    const std::size_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    runner.Step();
    const auto stop = std::chrono::steady_clock::now();
    const std::size_t made = AllocationCount() - allocationsBefore;
    allocations += made;
    const engine::GameObject* newest = objects.empty() ? nullptr : objects.back().get();
    // The size alone would miss a frame that removes one object and makes another, so the last
    // object is compared too.
    if (objects.size() == objectsBefore && newest == newestBefore) {
      ++steadyFrames;
      // Counts frames, not allocations: a steady frame with three allocations adds 1.
      steadyAllocating += made != 0 ? 1 : 0;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    const auto* results = game::match::WinManager::Instance();
    // A missing manager counts as a match still being played.
    if (results != nullptr && results->gameState != game::match::GameState::Playing) {
      state.PauseTiming();
      // The old session goes first; the assignment below would otherwise build the new world while
      // the old one still exists.
      session.reset();
      session = std::make_unique<MatchSession>(FourComputers(), At(frameTime), ++seed);
      state.ResumeTiming();
    }
  }
  std::sort(micros.begin(), micros.end());
  // The index is cut down to a whole number: with 250 samples, 0.99 * 249 = 246.51 picks the
  // sorted sample at index 246.
  const auto at = [&](double q) {
    return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(micros.size());
  state.counters["steady_allocating_frames"] = static_cast<double>(steadyAllocating);
  state.counters["steady_frames"] = static_cast<double>(steadyFrames);
}
BENCHMARK(BM_FourSeatFrame)->Arg(60)->Arg(15)->Unit(benchmark::kMicrosecond);

MatchConfig TwoComputers() {
  MatchConfig config;
  config.seats = {{GotiColor::Red, true}, {GotiColor::Yellow, true}};
  return config;
}

// Die rolls per second of whole computer matches on the real scene, one after another on the
// calling thread (pin it to one core with taskset): arguments are the seats (4 or 2) and the
// frames per second (15 or 60). Each run plays the same seeds, so two builds compare evenly.
void BM_SceneRolls(benchmark::State& state) {
  const MatchConfig config = state.range(0) == 2 ? TwoComputers() : FourComputers();
  const float frameTime = 1.0f / static_cast<float>(state.range(1));
  std::uint32_t seed = 1;
  std::int64_t rolls = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    const auto outcome = content::match::PlayMatch(config, At(frameTime), seed++);
    rolls += outcome.rolls;
    frames += outcome.frames;
  }
  state.counters["rolls/s"] =
      benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
  state.counters["frames/roll"] = static_cast<double>(frames) / static_cast<double>(rolls);
}
BENCHMARK(BM_SceneRolls)
    ->ArgsProduct({{4, 2}, {15, 60}})
    ->ArgNames({"seats", "fps"})
    ->Unit(benchmark::kMillisecond);

// Whole 4-seat computer matches, one world per thread: matches and die rolls per second.
void BM_WholeMatches(benchmark::State& state) {
  const float frameTime = 1.0f / static_cast<float>(state.range(0));
  // Static and atomic, so the threads share one sequence and don't play the same seeds; repeated
  // runs carry on where the last one stopped.
  static std::atomic<std::uint32_t> nextSeed{1000};
  std::int64_t rolls = 0;
  std::int64_t matches = 0;
  for (auto _ : state) {
    const auto outcome =
        content::match::PlayMatch(FourComputers(), At(frameTime), nextSeed.fetch_add(1));
    rolls += outcome.rolls;
    ++matches;
  }
  // The library adds up this counter over the threads and divides it by the elapsed time, so it
  // gives the rate of all threads together.
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
  state.counters["rolls/s"] =
      benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
}
// Runs with 1, 2, 4, 8 and 16 threads. Real time makes the rates show how matches scale with
// threads, which summed CPU time would hide.
BENCHMARK(BM_WholeMatches)
    ->Arg(60)
    ->Arg(15)
    ->ThreadRange(1, 16)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
