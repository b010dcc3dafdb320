#pragma once

namespace app {

// `ludo` runs the commands that need no window itself and hands the others to `ludo-window`,
// before it parses anything: the windowed commands (menu, play, screenshot), the build steps
// (manual, icon), the help of the whole command line and a command line with no command (the
// menu). The shared options (--data-dir, --log-level, with their values) may come first.
bool WantsWindow(int argc, char** argv);

// Replaces this process with `ludo-window` (next to this executable, else in the installed
// tree's libexec/ludo), with the same command line; returns only if that fails, with the exit
// status and the reason on standard error.
int HandOffToWindow(int argc, char** argv);

}  // namespace app
