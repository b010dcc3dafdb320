#pragma once

#include <CLI/CLI.hpp>
#include <functional>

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
// `replay FILE` replays a finished match's record through the match scene and checks it.
CommandRunner AddReplayCommand(CLI::App& parent, const GlobalOptions& global);

// Build steps, listed neither in the help nor in the manual: `manual` writes the manual page
// made from `root`, `icon` paints the game's icon as a PNG.
CommandRunner AddManualCommand(CLI::App& root);
CommandRunner AddIconCommand(CLI::App& root);

}  // namespace app
