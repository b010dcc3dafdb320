/*
 * Registers its commands on one parser and returns their runners in the same order. The window
 * callback is moved into the last one, so it must not be used afterwards.
 */
#include "app/CommandLine.h"

namespace app {

std::vector<CommandRunner> AddHeadlessCommands(CLI::App& cli, const GlobalOptions& global,
                                               ShowReplay window) {
  std::vector<CommandRunner> commands;
  commands.push_back(AddDemoCommand(cli, global));
  commands.push_back(AddPrefsCommand(cli, global));
  commands.push_back(AddSimulateCommand(cli, global));
  commands.push_back(AddVerifyCommand(cli, global));
  commands.push_back(AddReplayCommand(cli, global, std::move(window)));
  return commands;
}

}  // namespace app
