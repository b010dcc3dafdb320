// `ludo replay FILE`: replays a finished match's record through the real match scene, in a
// window, or with --check headless, saying whether the replay gives the record's commands, rolls
// and positions.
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
  ReplayWindowOptions window;
};

// With --check: 0 when the replay equals the record, 1 naming the first difference; 2 when the
// record cannot be read or replayed.
int Replay(const ReplayArgs& args, const ShowReplay& window, const GlobalOptions& global) {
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
  if (!args.check) {
    if (window) return window(*read.record, args.window, global);
    std::cerr << "ludo replay: this program has no window; --check replays headless\n";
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

CommandRunner AddReplayCommand(CLI::App& parent, const GlobalOptions& global, ShowReplay window) {
  auto* cmd = parent.add_subcommand(
      "replay", "Show a finished match's record again in a window, or check it (--check)");
  auto args = std::make_shared<ReplayArgs>();
  cmd->add_option("FILE", args->file, "The match record (in the save folder's matches folder)")
      ->required();
  cmd->add_flag("--check", args->check,
                "Replay headless and check the replay against the record (exit 0: equal, 1: the "
                "first difference)");
  cmd->add_flag("--fullscreen", args->window.fullscreen, "Full screen");
  cmd->add_flag("--software", args->window.software, "Draw with the software renderer");
  cmd->add_option("--frames", args->window.frames,
                  "Stop after this many frames (0: run until closed)")
      ->check(CLI::NonNegativeNumber);
  return [cmd, args, window = std::move(window), &global]() -> int {
    if (!cmd->parsed()) return -1;
    return Replay(*args, window, global);
  };
}

}  // namespace app
