// Cost of the match record per settled action: the last command formatted again and the whole
// record written (in memory, and durably on the real disk), for records of a short and a long
// match.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "game/record/RecordWriter.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"

namespace {

using game::record::RecordWriter;

// The cipher is built on the first call and kept for the whole run, so both benchmarks share one
// object and its set-up is not repeated per record.
const qv::SaveCipher& Cipher() {
  static const qv::SaveCipher cipher =
      qv::SaveCipher::FromTexts("0123456789abcdef0123456789abcdef", "fedcba9876543210").value();
  return cipher;
}

// A writer holding `commands` settled roll commands of a four-seat match.
RecordWriter Filled(const game::record::RecordFolder& folder, int commands) {
  game::record::RecordConfig config{game::rules::Variant::NormalLudo,
                                    {{1, "Ann", std::nullopt},
                                     {2, "Bot", game::rules::Level::Easy},
                                     {3, "Cem", std::nullopt},
                                     {4, "Bot", game::rules::Level::Hard}},
                                    true,
                                    100};
  auto writer = RecordWriter::Start(folder, config, crypto::DieSecretFromSeed(1), Cipher());
  // Every command is settled with this same start position: the rolls only give the record its
  // length, and no match is played.
  const auto state = writer.record().StartState();
  const float clocks[] = {75.0f, 70.5f, 61.25f, 40.0f};
  for (int i = 0; i < commands; ++i) {
    // The arguments follow from i alone, so a given count gives the same rolls in each run: i = 7
    // gives 280, 3 and 2.
    writer.AddRoll(static_cast<std::uint64_t>(i) * 40, i % 4, 1 + i % 6);
    writer.Settle(state, clocks);
  }
  return writer;
}

void Settle(benchmark::State& state, std::shared_ptr<files::FileOps> fileOps,
            const std::filesystem::path& folder) {
  const game::record::RecordFolder records(folder, std::move(fileOps));
  auto writer = Filled(records, static_cast<int>(state.range(0)));
  const auto position = writer.record().StartState();
  // No roll is added here, so the record keeps its length and each pass settles the same last
  // command. The filling above settles once per command too, but outside the timed loop.
  for (auto _ : state) benchmark::DoNotOptimize(writer.Settle(position));
  state.counters["record bytes"] =
      static_cast<double>(game::record::WriteRecord(writer.record()).size());
}

void BM_SettleInMemory(benchmark::State& state) {
  Settle(state, std::make_shared<files::MemoryFileOps>(), "/save/matches");
}
BENCHMARK(BM_SettleInMemory)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SettleOnDisk(benchmark::State& state) {
  // mkdtemp replaces the six X's in place, so the string must be writable; afterwards it holds the
  // real folder name, which the run and the removal both use.
  std::string pattern = (std::filesystem::temp_directory_path() / "ludo-record-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  Settle(state, std::make_shared<files::PosixFileOps>(), pattern);
  // Settle's writer and folder objects are already destroyed when the directory goes.
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SettleOnDisk)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
