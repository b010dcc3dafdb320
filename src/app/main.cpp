// `ludo`: the commands that need no window; the windowed ones run in `ludo-window`.
#include "app/CommandLine.h"
#include "app/WindowCommands.h"

int main(int argc, char** argv) {
  if (app::WantsWindow(argc, argv)) return app::HandOffToWindow(argc, argv);
  return app::RunCommandLine(argc, argv, [](CLI::App& cli, const app::GlobalOptions& global) {
    std::vector<app::CommandRunner> commands;
    commands.push_back(app::AddDemoCommand(cli, global));
    commands.push_back(app::AddPrefsCommand(cli, global));
    commands.push_back(app::AddSimulateCommand(cli, global));
    commands.push_back(app::AddVerifyCommand(cli, global));
    app::AddWindowCommandNames(cli);
    return commands;
  });
}
