// `ludo-window`: the whole command line, the windowed commands and the build steps included;
// `ludo` starts it for those commands, for the help and when no command is given.
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  return app::RunCommandLine(argc, argv, [](CLI::App& cli, const app::GlobalOptions& global) {
    std::vector<app::CommandRunner> commands =
        app::AddHeadlessCommands(cli, global, app::ShowReplayInWindow);
    // With no command the game opens at its menu.
    commands.push_back(app::AddMenuCommand(cli, global));
    commands.push_back(app::AddScreenshotCommand(cli, global));
    commands.push_back(app::AddPlayCommand(cli, global));
    commands.push_back(app::AddManualCommand(cli));
    commands.push_back(app::AddIconCommand(cli));
    return commands;
  });
}
