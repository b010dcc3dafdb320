// Frame time of a drawn scene at 450 x 800 with the software renderer (median and 99th
// percentile, drawing included), time from start to the first drawn frame, and resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "content/menu/MenuScene.h"

namespace {

app::WindowOptions Offscreen() {
  app::WindowOptions options;
  options.size = {450, 800};
  options.offscreen = true;
  options.software = true;
  options.seed = 3;
  options.fixedStep = 1.0f / 60.0f;
  return options;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// `panel` names the menu panel to show (with the menu scene).
void FrameTime(benchmark::State& state, int scene, const char* panel = nullptr) {
  const auto dir = std::filesystem::temp_directory_path() / "ludo-frontend-bench";
  engine::ApplicationSettings settings;
  settings.persistentDataPath = dir;
  app::FrontEnd frontEnd(Offscreen(), settings);
  if (scene == app::kMatchScene) {
    // Four computer seats, so the match plays itself while it is measured.
    app::MatchArgs args;
    args.seats = "Red,Blue,Yellow,Green";
    args.computer = args.seats;
    content::match::WriteMatchConfiguration(*app::ParseMatchArgs(args).config);
  }
  frontEnd.world().LoadSceneNow(scene);
  if (panel != nullptr && !content::menu::OpenMenuPanel(frontEnd.world(), panel)) {
    state.SkipWithError("no such menu panel");
    return;
  }
  frontEnd.Run(std::nullopt, 60);  // settle the camera and warm the text cache
  std::vector<double> frames;
  frames.reserve(4096);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frontEnd.Step();
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  }
  state.counters["rss_MB"] = ResidentMegabytes();
  std::filesystem::remove_all(dir);
}

void BM_FrameMatch(benchmark::State& state) {
  FrameTime(state, app::kMatchScene);
}
BENCHMARK(BM_FrameMatch)->Unit(benchmark::kMillisecond)->Iterations(1800);

void BM_FrameBoard(benchmark::State& state) {
  FrameTime(state, app::kBoardScene);
}
BENCHMARK(BM_FrameBoard)->Unit(benchmark::kMillisecond)->Iterations(600);

// The start panel of the menu: the backdrop, the title art, the cards and the avatar.
void BM_FrameMenu(benchmark::State& state) {
  FrameTime(state, app::kMenuScene);
}
BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMillisecond)->Iterations(600);

// A busy panel: the variant row, the seat count, the level, the small board with its seats and
// the names and start buttons.
void BM_FrameMenuComputerSetUp(benchmark::State& state) {
  FrameTime(state, app::kMenuScene, "computer");
}
BENCHMARK(BM_FrameMenuComputerSetUp)->Unit(benchmark::kMillisecond)->Iterations(600);

// A panel with a drawing that changes every frame: the pulsing icon of the Blitz start button.
void BM_FrameMenuBlitz(benchmark::State& state) {
  FrameTime(state, app::kMenuScene, "blitz");
}
BENCHMARK(BM_FrameMenuBlitz)->Unit(benchmark::kMillisecond)->Iterations(600);

// The economy's screens at rest, each on its own: the shop, the daily rewards, the challenges
// and the prize machine.
void BM_FrameEconomyScreen(benchmark::State& state, int scene) {
  FrameTime(state, scene);
}
BENCHMARK_CAPTURE(BM_FrameEconomyScreen, shop, app::kShopScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_FrameEconomyScreen, daily_rewards, app::kDailyRewardsScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_FrameEconomyScreen, challenges, app::kChallengesScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_FrameEconomyScreen, prize_machine, app::kPrizeMachineScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_FrameShowcaseWithEffects(benchmark::State& state) {
  FrameTime(state, app::kShowcaseScene);
}
BENCHMARK(BM_FrameShowcaseWithEffects)->Unit(benchmark::kMillisecond)->Iterations(120);

// From nothing to the first drawn frame: SDL and the renderer, the fonts, the scene and one
// frame.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    app::FrontEnd frontEnd(Offscreen(), engine::ApplicationSettings{});
    frontEnd.world().LoadSceneNow(app::kBoardScene);
    frontEnd.Step();
    benchmark::DoNotOptimize(frontEnd.world().time().frameCount);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

engine::ApplicationSettings BenchSettings() {
  engine::ApplicationSettings settings;
  settings.persistentDataPath = std::filesystem::temp_directory_path() / "ludo-frontend-bench";
  return settings;
}

// What a player waits for when the game opens: the window, the fonts, the menu scene (which
// loads the save file) and its first drawn frame.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    app::FrontEnd frontEnd(Offscreen(), BenchSettings());
    frontEnd.world().LoadSceneNow(app::kMenuScene);
    frontEnd.Step();
    benchmark::DoNotOptimize(frontEnd.world().time().frameCount);
  }
  std::filesystem::remove_all(BenchSettings().persistentDataPath);
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// From the menu's start button to the first drawn frame of the match: the menu is removed, the
// match scene built and dressed, and one frame drawn.
void BM_MenuToMatchLoad(benchmark::State& state) {
  app::FrontEnd frontEnd(Offscreen(), BenchSettings());
  frontEnd.world().LoadSceneNow(app::kMenuScene);
  frontEnd.Run(std::nullopt, 10);
  for (auto _ : state) {
    frontEnd.world().RequestSceneLoad(app::kMatchScene);
    frontEnd.Step();
    state.PauseTiming();
    frontEnd.world().LoadSceneNow(app::kMenuScene);
    frontEnd.Step();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(BenchSettings().persistentDataPath);
}
BENCHMARK(BM_MenuToMatchLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
