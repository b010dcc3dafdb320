#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <vector>

#include "app/Commands.h"
#include "app/Manual.h"
#include "engine/log/Log.h"

#ifndef LUDO_VERSION
#error "LUDO_VERSION comes from the build's project(VERSION)"
#endif

int main(int argc, char** argv) {
  engine::LogToStandardError();
  CLI::App cli{"a Ludo board game for two to four seats, with computer opponents", "ludo"};
  // Set first: every command inherits the help and the footer.
  app::UseFullHelp(cli);
  cli.footer(
      "With no command the game opens at its menu. The save file GameData.QVSF lives in "
      "$LUDO_DATA_DIR, else $XDG_DATA_HOME/ludo, else ~/.local/share/ludo (or --data-dir); "
      "log lines go to standard error.");
  cli.set_version_flag("--version", std::string("ludo ") + LUDO_VERSION);
  cli.require_subcommand(0, 1);
  // The shared options may also follow the sub-command: every sub-command inherits this.
  cli.fallthrough();

  app::GlobalOptions global;
  cli.add_option("--data-dir", global.dataDir,
                 "Folder for the save file (default: $LUDO_DATA_DIR or $XDG_DATA_HOME/ludo)");
  cli.add_option("--log-level", global.logLevel, "Log level")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

  std::vector<app::CommandRunner> commands;
  commands.push_back(app::AddDemoCommand(cli, global));
  // With no command the game opens at its menu.
  commands.push_back(app::AddMenuCommand(cli, global));
  commands.push_back(app::AddPrefsCommand(cli, global));
  commands.push_back(app::AddScreenshotCommand(cli, global));
  commands.push_back(app::AddPlayCommand(cli, global));
  commands.push_back(app::AddSimulateCommand(cli, global));
  commands.push_back(app::AddVerifyCommand(cli, global));
  commands.push_back(app::AddManualCommand(cli));
  commands.push_back(app::AddIconCommand(cli));

  CLI11_PARSE(cli, argc, argv);
  spdlog::set_level(spdlog::level::from_str(global.logLevel));

  for (const auto& run : commands) {
    if (const int rc = run(); rc >= 0) return rc;
  }
  std::cout << cli.help() << std::flush;
  return 0;
}
