#include "app/WindowCommands.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace app {

std::string WindowCommandDescription(std::string_view name) {
  for (const WindowCommand& command : kWindowCommands) {
    if (command.name == name) return std::string(command.description);
  }
  return {};
}

namespace {

// `ludo-window` in the folder of this process's own executable.
std::filesystem::path WindowBinary() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / "ludo-window";
}

bool TakesValue(std::string_view option) {
  return option == "--data-dir" || option == "--log-level";
}

}  // namespace

bool WantsWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (TakesValue(word)) {
      ++i;
      continue;
    }
    if (word == "-h" || word == "--help" || word == "--version") return false;
    if (word.starts_with("-")) continue;  // --data-dir=DIR, or a wrong option the parser names
    for (const WindowCommand& command : kWindowCommands) {
      if (command.name == word) return true;
    }
    return false;  // another command
  }
  return true;  // no command: the menu
}

int HandOffToWindow(int argc, char** argv) {
  const std::string path = WindowBinary().string();
  // The same words, under the name it was started by, so that its help reads as `ludo`'s.
  std::vector<char*> args{argv[0]};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(path.c_str(), args.data());
  std::cerr << "ludo: cannot start " << path << " (it runs the windowed commands): "
            << std::strerror(errno) << std::endl;
  return 1;
}

void AddWindowCommandNames(CLI::App& parent) {
  for (const WindowCommand& command : kWindowCommands) {
    parent.add_subcommand(std::string(command.name), std::string(command.description));
  }
}

}  // namespace app
