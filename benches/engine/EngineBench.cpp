/*
 * Measures three costs of the headless engine: stepping a world full of updating components,
 * circle-overlap queries, and creating then destroying objects. Each benchmark builds its runner
 * before the timed loop, so building the engine stays out of the time. The first also reads the
 * process-wide allocation counter before and after its loop.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/physics/Collider2D.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update(float dt) override {
    angle += dt;
    benchmark::DoNotOptimize(angle);
  }
  float angle = 0.0f;
};

// One frame of a world with 1,000 objects, each with one updating component.
void BM_FrameOf1000Updaters(benchmark::State& state) {
  engine::HeadlessRunner runner;
  for (int i = 0; i < 1000; ++i) runner.world().CreateGameObject("o").AddComponent<Spinner>();
  runner.Step(2);  // start everything, settle capacities
  // Read after the warm-up steps, so that creating the 1,000 objects and starting them doesn't
  // count towards the allocations per frame.
  const std::size_t before = AllocationCount();
  for (auto _ : state) runner.world().Step();
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOf1000Updaters);

// 100 circle-overlap queries over 50 colliders on two layers.
void BM_100OverlapQueriesOver50Colliders(benchmark::State& state) {
  engine::HeadlessRunner runner;
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& go = runner.world().CreateGameObject("c");
    go.transform().SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f});
    // Even i go to layer 8 and odd i to layer 9: i = 23 sits at (3, 2) on layer 9, which the query
    // mask 1u << 8 leaves out.
    go.SetLayer(8 + i % 2);
    go.AddComponent<engine::CircleCollider2D>(0.5f);
  }
  std::size_t hits = 0;
  for (auto _ : state) {
    for (int q = 0; q < 100; ++q) {
      const glm::vec2 p{static_cast<float>(q % 10), static_cast<float>(q % 5)};
      hits += engine::Physics2D::OverlapCircleAll(p, 0.3f, 1u << 8).size();
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_100OverlapQueriesOver50Colliders);

// Creating 1,000 objects with a component and removing them at the end of a frame.
void BM_Create1000AndRemove(benchmark::State& state) {
  engine::HeadlessRunner runner;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject& go = runner.world().CreateGameObject("o");
      go.AddComponent<Spinner>();
      engine::Destroy(&go);
    }
    // The step carries out the pending removals; without it the objects of each pass would pile up
    // in the world.
    runner.world().Step();
  }
}
BENCHMARK(BM_Create1000AndRemove);

}  // namespace

BENCHMARK_MAIN();
