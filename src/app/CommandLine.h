#pragma once

#include <functional>
#include <vector>

#include "app/Commands.h"

namespace app {

// Registers a binary's sub-commands on the shared parser.
using CommandSet = std::function<std::vector<CommandRunner>(CLI::App&, const GlobalOptions&)>;

// The parser both binaries share (the shared options, --version, the help), their commands
// added by `commands`; runs the one named on the command line and returns its exit status.
// With no command, the first runner that takes that case runs (the menu), else the help is
// printed.
int RunCommandLine(int argc, char** argv, const CommandSet& commands);

}  // namespace app
