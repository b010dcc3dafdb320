/*
 * Writes a command's output by filling a temporary file beside the target and renaming it into
 * place. WriteOutputFile first asks OutputPathProblem whether the path is acceptable, resolves a
 * link to its real file, and then creates, fills, closes and renames the temporary. Failures come
 * back as text built from errno, so a message must be made before another call can change it.
 */
#include "platform/files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace files {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string Refusal(const std::filesystem::path& path, const std::string& what) {
  return "refusing to write " + path.string() + ": it is " + what +
         " (output goes only to a regular file or a new one)";
}

std::string SystemError(const char* step, const std::filesystem::path& path) {
  return std::string("cannot ") + step + " " + path.string() + ": " + std::strerror(errno);
}

// A temporary file next to `target`, created exclusively (never through a link) with a fresh
// name; -1 with `error` set when none could be made.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp,
                    std::string& error) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Uses the target's own folder because rename cannot cross file systems. "out/a.png" gives a
    // name like "out/.a.png.123.part".
    temp = target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(entropy()) + ".part");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // Only a name already in use is worth another try with a new number.
    if (errno != EEXIST) break;
  }
  error = SystemError("create a temporary file for", target);
  return -1;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string OutputPathProblem(const std::filesystem::path& path) {
  if (path.empty()) return "no output file named";
  struct stat st {};
  // lstat sees a link itself rather than its target, so the message can name the link.
  if (::lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? std::string() : SystemError("look at", path);
  }
  if (S_ISREG(st.st_mode)) return {};
  if (!S_ISLNK(st.st_mode)) return Refusal(path, KindOf(st.st_mode));
  if (::stat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? Refusal(path, "a symbolic link to nothing")
                           : SystemError("follow the link", path);
  }
  if (S_ISREG(st.st_mode)) return {};
  return Refusal(path, std::string("a symbolic link to ") + KindOf(st.st_mode));
}

bool WriteOutputFile(const std::filesystem::path& path, std::string_view content,
                     std::string& error) {
  if (error = OutputPathProblem(path); !error.empty()) return false;
  std::error_code ec;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(path, ec)) {
    // Renaming over the link would replace the link and leave the file behind it unchanged.
    target = std::filesystem::canonical(path, ec);
    if (ec) {
      error = "cannot follow the link " + path.string() + ": " + ec.message();
      return false;
    }
  }
  // The error is not read here; if the folder is still missing, creating the temporary file fails
  // and reports it.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  std::filesystem::path temp;
  const int fd = CreateTemporary(target, temp, error);
  if (fd < 0) return false;
  struct stat old {};
  // With no old file, the mode from creation stays. Otherwise the mask drops the file type bits:
  // 0100640 becomes 0640.
  bool ok = ::stat(target.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, content);
  if (!ok) error = SystemError("write", temp);
  // Closing can report a delayed write error, so it comes before the rename. An earlier error
  // message is kept.
  if (::close(fd) != 0 && ok) {
    error = SystemError("write", temp);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    error = SystemError("replace", target);
    ok = false;
  }
  // The target has not been replaced at this point, so only the temporary has to go.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace files
