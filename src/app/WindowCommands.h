#pragma once

#include <string_view>

#include "app/Commands.h"

namespace app {

// The commands that open a window or draw (`menu`, the default, `play` and `screenshot`) live
// in the `ludo-window` binary, so that the others (`simulate`, `prefs`, `verify`, `demo`,
// `--version`) start without loading the window, sound, font and picture libraries. `ludo`
// hands these commands, and a command line with none, to `ludo-window` next to it, before it
// parses anything.
struct WindowCommand {
  std::string_view name;
  std::string_view description;
};
inline constexpr WindowCommand kWindowCommands[] = {
    {"menu", "Open a window at the game's menu (the default)"},
    {"play", "Open a window and play a match"},
    {"screenshot",
     "Draw a scene offscreen (software renderer, no display needed) and write a PNG; the save "
     "file is read, never written"},
};
std::string WindowCommandDescription(std::string_view name);

// In `ludo`: whether the command line names a window command, or names no command and asks for
// neither the help nor the version (the menu). The shared options (--data-dir, --log-level,
// with their values) may come first.
bool WantsWindow(int argc, char** argv);

// Replaces this process with `ludo-window` in the folder of this executable, with the same
// command line; returns only if that fails (then with the exit status, the reason on stderr).
int HandOffToWindow(int argc, char** argv);

// Lists the window commands in `ludo`'s help; `ludo` never runs them itself.
void AddWindowCommandNames(CLI::App& parent);

}  // namespace app
