#include "app/CommandLine.h"

#include <spdlog/spdlog.h>

#include <iostream>

#include "engine/log/Log.h"

#ifndef LUDO_VERSION
#define LUDO_VERSION "0.0.0"
#endif

namespace app {

int RunCommandLine(int argc, char** argv, const CommandSet& commands) {
  engine::LogToStandardError();
  CLI::App cli{"Ludo: a board game for two to four seats, with computer opponents"};
  cli.set_version_flag("--version", std::string("ludo ") + LUDO_VERSION);
  cli.require_subcommand(0, 1);
  // The shared options may also follow the sub-command: every sub-command inherits this.
  cli.fallthrough();

  GlobalOptions global;
  cli.add_option("--data-dir", global.dataDir,
                 "Folder for the save file (default: $LUDO_DATA_DIR or $XDG_DATA_HOME/ludo)");
  cli.add_option("--log-level", global.logLevel, "Log level")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

  const std::vector<CommandRunner> runners = commands(cli, global);

  CLI11_PARSE(cli, argc, argv);
  spdlog::set_level(spdlog::level::from_str(global.logLevel));

  for (const auto& run : runners) {
    if (const int rc = run(); rc >= 0) return rc;
  }
  std::cout << cli.help() << std::flush;
  return 0;
}

}  // namespace app
