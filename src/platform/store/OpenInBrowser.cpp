/*
 * Hands a web address to the desktop by running xdg-open as a child process and judging success by
 * its exit status.
 */
#include "platform/store/OpenInBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace store {

bool OpenInBrowser(const std::string& url, std::string& error) {
  if (!IsWebAddress(url)) {
    error = "not an http or https address: " + url;
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  // The argument list needs writable strings and a closing null, hence the local copies.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so strerror takes that and not errno.
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    error = std::string("cannot start xdg-open: ") + std::strerror(failed);
    return false;
  }
  // xdg-open hands the address to the browser and returns at once.
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "xdg-open could not open " + url;
    return false;
  }
  return true;
}

}  // namespace store
