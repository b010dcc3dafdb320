// Cost of the preference store: whole-store save and load, and the linear lookups.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/DAVIROririvErezu.h"

namespace {

using qv::DAVIROririvErezu;

const std::filesystem::path kFolder = "/data";

std::unique_ptr<DAVIROririvErezu> Open(std::shared_ptr<files::FileOps> fileOps,
                                       const std::filesystem::path& folder = kFolder) {
  return std::make_unique<DAVIROririvErezu>("GameData",
                                            DAVIROririvErezu::Options{folder, std::move(fileOps)});
}

void Fill(DAVIROririvErezu& store, int keys) {
  for (int i = 0; i < keys; ++i) store.SetInt("Money" + std::to_string(i), i * 10);
}

void BM_SaveInMemory(benchmark::State& state) {
  auto store = Open(std::make_shared<files::MemoryFileOps>());
  Fill(*store, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(store->Save());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveInMemory)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LoadFromMemory(benchmark::State& state) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  auto writer = Open(disk);
  Fill(*writer, static_cast<int>(state.range(0)));
  writer->Save();
  for (auto _ : state) benchmark::DoNotOptimize(Open(disk)->playerPrefs().size());
}
BENCHMARK(BM_LoadFromMemory)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The real file system, with its fsync of the file and of the folder.
void BM_SaveToDisk(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ludo-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  auto store = Open(std::make_shared<files::PosixFileOps>(), folder);
  Fill(*store, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(store->Save());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToDisk)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Lookups scan from the first entry: the first key is cheap, the last and an absent one cost
// a full scan.
void BM_GetInt(benchmark::State& state) {
  const auto keys = static_cast<int>(state.range(0));
  auto store = Open(std::make_shared<files::MemoryFileOps>());
  Fill(*store, keys);
  const std::string key = state.range(1) == 0   ? "Money0"
                          : state.range(1) == 1 ? "Money" + std::to_string(keys - 1)
                                                : std::string("Absent");
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, -1));
}
BENCHMARK(BM_GetInt)
    ->ArgNames({"keys", "which"})  // which: 0 first key, 1 last key, 2 absent
    ->Args({10, 1})
    ->Args({100, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2});

}  // namespace
