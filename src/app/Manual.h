#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

// `--help` prints the whole command line: every command, nested ones included, with its options
// and arguments. Set on the root before its commands are added, which inherit it.
void UseFullHelp(CLI::App& root);

// The manual page (roff, section 6) of the command line: the same commands, options, arguments
// and texts the help prints, read from the parser itself so the two cannot drift apart.
// Commands in no group (the build steps) are left out of both.
std::string ManualPage(const CLI::App& root, const std::string& version);

}  // namespace app
