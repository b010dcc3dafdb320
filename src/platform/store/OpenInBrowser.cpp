/*
 * Checks that a text is an http or https address and passes it to xdg-open in a child process.
 * OpenInBrowser calls IsWebAddress first, so a refused address starts no process, and it then
 * waits for the child and judges success by its exit status.
 */
#include "platform/store/OpenInBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace store {

bool IsWebAddress(const std::string& url) {
  std::size_t schemeEnd = 0;
  if (url.rfind("https://", 0) == 0) {
    schemeEnd = 8;
  } else if (url.rfind("http://", 0) == 0) {
    schemeEnd = 7;
  } else {
    return false;
  }
  if (url.size() == schemeEnd || url[schemeEnd] == '/') return false;
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20u || u == 0x7Fu) return false;
  }
  return true;
}

bool OpenInBrowser(const std::string& url, std::string& error) {
  if (!IsWebAddress(url)) {
    error = "not an http or https address: " + url;
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so strerror is given failed and not errno.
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
