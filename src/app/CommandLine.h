#pragma once

#include <functional>
#include <vector>

#include "app/Commands.h"

namespace app {

// Registers a binary's commands on the shared parser; returns their runners in order.
using CommandSet = std::function<std::vector<CommandRunner>(CLI::App&, const GlobalOptions&)>;

// The parser both binaries share (the shared options, --version, the full help and its
// footer) with the commands `commands` adds; runs the first runner that takes the command line
// and returns its exit status, or prints the help when none does.
int RunCommandLine(int argc, char** argv, const CommandSet& commands);

// The commands that need no window (demo, prefs, simulate, verify), in both binaries.
// `window` shows a replay in a window, in the binary that has one.
std::vector<CommandRunner> AddHeadlessCommands(CLI::App& cli, const GlobalOptions& global,
                                               ShowReplay window = {});

}  // namespace app
