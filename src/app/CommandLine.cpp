/*
 * Builds the shared parser, lets the caller add its commands, parses the arguments and then offers
 * the command line to each runner in turn.
 */
#include "app/CommandLine.h"

#include <spdlog/spdlog.h>

#include <iostream>

#include "app/Manual.h"
#include "engine/log/Log.h"

#ifndef LUDO_VERSION
#error "LUDO_VERSION comes from the build's project(VERSION)"
#endif

namespace app {

int RunCommandLine(int argc, char** argv, const CommandSet& commands) {
  engine::LogToStandardError();
  CLI::App cli{"a Ludo board game for two to four seats, with computer opponents", "ludo"};
  // Set first: every command inherits the help and the footer.
  UseFullHelp(cli);
  cli.footer(
      "With no command the game opens at its menu. The save file GameData.QVSF lives in "
      "$LUDO_DATA_DIR, else $XDG_DATA_HOME/ludo, else ~/.local/share/ludo (or --data-dir); "
      "log lines go to standard error.");
  cli.set_version_flag("--version", std::string("ludo ") + LUDO_VERSION);
  cli.require_subcommand(0, 1);
  // The shared options may also follow the sub-command: every sub-command inherits this.
  cli.fallthrough();

  GlobalOptions global;
  cli.add_option("--data-dir", global.dataDir,
                 "Folder for the save file (default: $LUDO_DATA_DIR or $XDG_DATA_HOME/ludo)");
  cli.add_option("--log-level", global.logLevel, "Log level")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

  // Must come before the parse, which has to know the sub-commands. The global options still hold
  // their defaults here.
  const std::vector<CommandRunner> runners = commands(cli, global);

  // The macro returns from this function by itself on a parse error, and also for --help and
  // --version.
  CLI11_PARSE(cli, argc, argv);
  spdlog::set_level(spdlog::level::from_str(global.logLevel));

  for (const auto& run : runners) {
    // A negative result means the runner did not take the command line, so the next is asked; 0 or
    // more is the exit status.
    if (const int rc = run(); rc >= 0) return rc;
  }
  std::cout << cli.help() << std::flush;
  return 0;
}

}  // namespace app
