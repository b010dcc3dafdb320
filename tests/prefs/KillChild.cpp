// Helper of the process-kill test: saves a changing store in the given folder until it is
// killed, and prints each counter whose save has returned.
#include <unistd.h>

#include <memory>
#include <string>

#include "KillScenario.h"
#include "platform/files/PosixFileOps.h"

int main(int argc, char** argv) {
  if (argc != 2) return 64;
  qv::DAVIROririvErezu store("GameData", {argv[1], std::make_shared<files::PosixFileOps>()});
  for (int n = store.GetInt("counter", 0) + 1;; ++n) {
    kill_scenario::Fill(store, n);
    if (!store.Save()) return 2;
    const std::string ack = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) {
      return 3;
    }
  }
}
