// `ludo`: the commands that need no window run here, without loading the window, sound, font,
// picture or network libraries; the others, and the full help, run in `ludo-window`.
#include "app/CommandLine.h"
#include "app/WindowHandOff.h"

int main(int argc, char** argv) {
  if (app::WantsWindow(argc, argv)) return app::HandOffToWindow(argc, argv);
  return app::RunCommandLine(argc, argv, [](CLI::App& cli, const app::GlobalOptions& global) {
    return app::AddHeadlessCommands(cli, global);
  });
}
