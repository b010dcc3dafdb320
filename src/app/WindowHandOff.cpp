#include "app/WindowHandOff.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

constexpr std::array<std::string_view, 5> kWindowCommands{"menu", "play", "screenshot", "manual",
                                                          "icon"};

bool TakesValue(std::string_view option) {
  return option == "--data-dir" || option == "--log-level";
}

// `ludo-window` next to this process's executable (the build tree), else where the install
// rules put it relative to the binary folder.
std::filesystem::path WindowBinary() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto folder = error ? std::filesystem::path() : self.parent_path();
  const auto beside = folder / "ludo-window";
  if (std::filesystem::exists(beside, error)) return beside;
  return folder / LUDO_WINDOW_FROM_BINDIR;
}

}  // namespace

bool WantsWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (TakesValue(word)) {
      ++i;
      continue;
    }
    if (word == "-h" || word == "--help") return true;
    if (word == "--version") return false;
    if (word.starts_with("-")) continue;  // --data-dir=DIR, or a wrong option the parser names
    for (std::string_view command : kWindowCommands) {
      if (command == word) return true;
    }
    // A replay is shown in a window unless it is only checked.
    if (word == "replay") {
      return std::none_of(argv + i + 1, argv + argc,
                          [](const char* later) { return std::string_view(later) == "--check"; });
    }
    return false;  // another command
  }
  return true;  // no command: the menu
}

int HandOffToWindow(int argc, char** argv) {
  const std::string path = WindowBinary().string();
  // The same words under the name it was started by, so its help and errors read as `ludo`'s.
  std::vector<char*> args{argv[0]};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(path.c_str(), args.data());
  std::cerr << "ludo: cannot start " << path
            << " (it runs the windowed commands): " << std::strerror(errno) << std::endl;
  return 1;
}

}  // namespace app
