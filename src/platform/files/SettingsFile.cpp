#include "platform/files/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace files {
namespace {

SettingsText Refused(std::string problem) {
  return {SettingsText::Status::Refused, {}, std::move(problem)};
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Closes the descriptor when the read is over, whatever way it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

SettingsText ReadSettingsFile(const std::filesystem::path& path, std::size_t limit) {
  if (path.empty()) return {};
  // Non-blocking, so that opening a named pipe or a device returns at once; what was opened is
  // then checked on the descriptor itself, so nothing can be swapped in between.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return Refused(std::string("cannot be opened: ") + std::strerror(errno));
  }
  const Descriptor file(fd);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    return Refused(std::string("cannot be examined: ") + std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) return Refused("is " + KindOf(info.st_mode) + ", not a file");
  if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    return Refused("is larger than " + std::to_string(limit) + " bytes");
  }
  SettingsText result{SettingsText::Status::Read, {}, {}};
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    result.text.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (result.text.size() > limit) {
      return Refused("is larger than " + std::to_string(limit) + " bytes");
    }
  }
  return result;
}

}  // namespace files
