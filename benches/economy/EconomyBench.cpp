// The economy's costs: the amount-in-words form of a balance, the daily rewards' "is a reward
// claimable" check, and one frame of each economy screen in a headless world: input, updates
// and routines, with no layout or painting (the drawn frames are in the front-end benchmark).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/economy/EconomyScenes.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "game/economy/AmountInWords.h"
#include "game/economy/CurrencyScriptableObject.h"
#include "game/rewards/DailyRewardTimer.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using qv::QVPrefs;

// Balances from every row of the default table: plain, thousands, millions, ..., and the
// largest balance a coin account holds.
void BM_AmountInWords(benchmark::State& state) {
  const game::economy::CurrencyScriptableObject coins;
  constexpr std::array<double, 6> kBalances{7.0, 2500.0, 1.25e6, 3.5e9, 4.75e12, 9.99e27};
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = game::economy::FormatAmount(
        kBalances[i], coins.Currency_Title, coins.currencyInWords, true, coins.Currency_Sign);
    benchmark::DoNotOptimize(text);
    i = (i + 1) % kBalances.size();
  }
}
BENCHMARK(BM_AmountInWords);

// A headless world showing one economy screen, its save file in memory.
class ScreenWorld {
 public:
  explicit ScreenWorld(const std::function<void(engine::World&)>& build) {
    QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    runner_.RegisterScene(content::economy::kMenuSceneIndex + 1, "screen", build);
    runner_.LoadScene(content::economy::kMenuSceneIndex + 1);
    runner_.Step(10);  // the first frames start every component
  }
  engine::HeadlessRunner& runner() { return runner_; }

 private:
  engine::HeadlessRunner runner_;
};

// The check the reward panel and the menu's badge make: a wait stored by a claim of the first
// reward, read back and compared with the trusted clock.
void BM_DailyRewardClaimable(benchmark::State& state) {
  ScreenWorld screen([](engine::World& w) { content::economy::BuildDailyRewardsScene(w, false); });
  engine::GameObject* cards = screen.runner().world().Find("Cards");
  if (cards == nullptr || cards->transform().Children().empty()) {
    state.SkipWithError("the reward screen has no cards");
    return;
  }
  cards->transform()
      .Children()
      .front()
      ->Find("Claim")
      ->gameObject()
      .GetComponent<engine::ui::Button>()
      ->Press();
  const game::economy::DateTime now = game::rewards::DailyRewardNow();
  const game::rewards::TimeSpan firstWait = content::economy::FirstDailyRewardWait();
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::rewards::DailyRewardClaimable(now, firstWait));
  }
}
BENCHMARK(BM_DailyRewardClaimable);

// One frame of a screen at rest: median and 99th percentile of single frames, allocations per
// frame.
void ScreenFrame(benchmark::State& state, const std::function<void(engine::World&)>& build) {
  ScreenWorld screen(build);
  std::vector<double> micros;
  micros.reserve(4096);
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    screen.runner().Step();
    const auto stop = std::chrono::steady_clock::now();
    allocations += AllocationCount() - before;
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
  }
  std::sort(micros.begin(), micros.end());
  if (micros.empty()) return;
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(micros.size());
}

// The shop on its board themes, the shelf it opens on.
void BM_ShopFrame(benchmark::State& state) {
  ScreenFrame(state, [](engine::World& w) {
    content::economy::BuildShopScene(w, content::economy::Shelf::Boards);
  });
}
void BM_DailyRewardsFrame(benchmark::State& state) {
  ScreenFrame(state, [](engine::World& w) { content::economy::BuildDailyRewardsScene(w, false); });
}
void BM_ChallengesFrame(benchmark::State& state) {
  ScreenFrame(state, content::economy::BuildChallengesScene);
}
void BM_PrizeMachineFrame(benchmark::State& state) {
  ScreenFrame(state, content::economy::BuildPrizeMachineScene);
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_DailyRewardsFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ChallengesFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PrizeMachineFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
