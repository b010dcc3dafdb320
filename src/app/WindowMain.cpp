// `ludo-window`: the commands that open a window or draw, started by `ludo` (or directly).
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  return app::RunCommandLine(argc, argv, [](CLI::App& cli, const app::GlobalOptions& global) {
    std::vector<app::CommandRunner> commands;
    // With no command the game opens at its menu.
    commands.push_back(app::AddMenuCommand(cli, global));
    commands.push_back(app::AddPlayCommand(cli, global));
    commands.push_back(app::AddScreenshotCommand(cli, global));
    return commands;
  });
}
