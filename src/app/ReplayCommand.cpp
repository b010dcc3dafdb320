// `ludo replay FILE --check`: replays a finished match's record through the real match scene,
// headless, and says whether the replay gives the record's commands, rolls and positions.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "content/match/RecordReplay.h"
#include "game/record/RecordFolder.h"
#include "platform/files/PosixFileOps.h"

namespace app {
namespace {

struct ReplayArgs {
  std::string file;
  bool check = false;
};

// 0 when the replay equals the record, 1 naming the first difference, 2 when the record cannot
// be read or replayed.
int Replay(const ReplayArgs& args) {
  files::PosixFileOps fileOps;
  const auto read = game::record::LoadRecordFile(fileOps, args.file);
  if (!read.record) {
    std::cerr << "ludo replay: " << read.error << "\n";
    return 2;
  }
  if (const auto refusal = content::match::ReplayRefusal(*read.record)) {
    std::cerr << "ludo replay: " << args.file << ": " << *refusal << "\n";
    return 2;
  }
  // The game logs every move; a replay shows only warnings.
  const auto level = spdlog::get_level();
  spdlog::set_level(std::max(level, spdlog::level::warn));
  const auto result = content::match::ReplayRecord(*read.record);
  spdlog::set_level(level);
  if (result.difference) {
    std::cout << "differs at command " << result.difference->command << ": "
              << result.difference->what << "\n";
    return 1;
  }
  std::cout << "replayed " << result.commands << " commands and " << result.snapshots
            << " settled positions as recorded\n";
  return 0;
}

}  // namespace

CommandRunner AddReplayCommand(CLI::App& parent, const GlobalOptions&) {
  auto* cmd = parent.add_subcommand(
      "replay", "Replay a finished match's record through the match scene and check it");
  auto args = std::make_shared<ReplayArgs>();
  cmd->add_option("FILE", args->file, "The match record (in the save folder's matches folder)")
      ->required();
  cmd->add_flag("--check", args->check,
                "Check the replay against the record, headless (the default and only mode)");
  return [cmd, args]() -> int {
    if (!cmd->parsed()) return -1;
    return Replay(*args);
  };
}

}  // namespace app
