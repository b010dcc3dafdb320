// Helper of the process tests: a long-lived store (as one copy of the game holds) that sets
// KEY to 1, 2, ... COUNT and saves after each. After every save a fresh load must show its own
// value and every key of other writers it has seen before, at the same value or a later one.
// Starts once its standard input gives a byte or closes, so that writers can start together.
// Uses the process's configured cipher ($LUDO_SAVE_KEY ...). Exit status 0 when all held.
#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "platform/files/PosixFileOps.h"
#include "qv/save/DAVIROririvErezu.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: prefs_writer_child FOLDER KEY COUNT\n";
    return 64;
  }
  const std::string folder = argv[1];
  const std::string key = argv[2];
  const int count = std::stoi(argv[3]);
  char go = 0;
  if (::read(STDIN_FILENO, &go, 1) < 0) return 65;

  const auto disk = std::make_shared<files::PosixFileOps>();
  qv::DAVIROririvErezu store("GameData", {folder, disk});
  std::map<std::string, int> seen;  // other writers' keys and their last values
  for (int n = 1; n <= count; ++n) {
    store.SetInt(key, n);
    if (!store.Save()) {
      std::cerr << key << ": save " << n << " failed\n";
      return 2;
    }
    const qv::DAVIROririvErezu check("GameData", {folder, disk});
    if (check.GetInt(key, -1) != n) {
      std::cerr << key << ": save " << n << " is not in the file\n";
      return 3;
    }
    for (auto& [other, value] : seen) {
      const int now = check.GetInt(other, -1);
      if (now < value) {
        std::cerr << key << ": after save " << n << " " << other << " went from " << value << " to "
                  << now << "\n";
        return 4;
      }
      value = now;
    }
    for (const auto& pref : check.playerPrefs()) {
      if (pref.key != key) seen.emplace(pref.key, check.GetInt(pref.key, -1));
    }
  }
  std::cout << "done\n";
  return 0;
}
