#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace game::record {
struct MatchRecord;
}

namespace app {

// Options shared by every sub-command.
struct GlobalOptions {
  std::string dataDir;  // overrides the persistent data folder
  std::string logLevel = "info";
};

// Each sub-command registers its options on the parser and returns what runs it.
using CommandRunner = std::function<int()>;
CommandRunner AddDemoCommand(CLI::App& parent, const GlobalOptions& global);
// `menu` opens the game at its menu; it also runs when no command is given.
CommandRunner AddMenuCommand(CLI::App& parent, const GlobalOptions& global);
CommandRunner AddPrefsCommand(CLI::App& parent, const GlobalOptions& global);
CommandRunner AddScreenshotCommand(CLI::App& parent, const GlobalOptions& global);
CommandRunner AddPlayCommand(CLI::App& parent, const GlobalOptions& global);
CommandRunner AddSimulateCommand(CLI::App& parent, const GlobalOptions& global);
// `verify FILE` checks a finished match's record.
CommandRunner AddVerifyCommand(CLI::App& parent, const GlobalOptions& global);
// How `replay FILE` shows a replay in a window (without --check).
struct ReplayWindowOptions {
  bool fullscreen = false;
  bool software = false;
  int frames = 0;  // stop after this many frames; 0: when the window is closed
};
// Shows the replay of a record that can be replayed; returns the exit code. `ludo-window`
// gives one; `ludo` hands a replay without --check to it.
using ShowReplay = std::function<int(const game::record::MatchRecord&, const ReplayWindowOptions&,
                                     const GlobalOptions&)>;
// `replay FILE` replays a finished match's record through the match scene: checks it headless
// (--check) or shows it in a window.
CommandRunner AddReplayCommand(CLI::App& parent, const GlobalOptions& global,
                               ShowReplay window = {});
// Shows a replay in a window (ReplayWindow.cpp, in `ludo-window` only).
int ShowReplayInWindow(const game::record::MatchRecord& record, const ReplayWindowOptions& options,
                       const GlobalOptions& global);

// Build steps, listed neither in the help nor in the manual: `manual` writes the manual page
// made from `root`, `icon` paints the game's icon as a PNG.
CommandRunner AddManualCommand(CLI::App& root);
CommandRunner AddIconCommand(CLI::App& root);

}  // namespace app
