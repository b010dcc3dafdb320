/*
 * Carries out the file operations with POSIX calls and turns errno into an error_code. Open files
 * and locks are objects that own a descriptor, while reading and folder syncing open and close
 * theirs within one call. Replacing a file durably takes several calls in order: write and sync a
 * new file, close it, rename it over the old one, then sync the folder. No step here does the next
 * one by itself.
 */
#include "platform/files/PosixFileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace files {
namespace {

// Call it before anything else, such as close, can change errno. In the generic category the
// result compares equal to std::errc values, so EEXIST matches file_exists.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Retries calls interrupted by a signal; other failures are returned as they are.
template <typename Call>
auto RetryOnInterrupt(Call call) {
  // The call must return a negative value and set errno on failure, and must be harmless to
  // repeat.
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

class PosixWritableFile final : public WritableFile {
 public:
  explicit PosixWritableFile(int fd) : fd_(fd) {}
  // Covers a file that was never closed. An error is lost here, so callers who need it must use
  // Close.
  ~PosixWritableFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixWritableFile(const PosixWritableFile&) = delete;
  PosixWritableFile& operator=(const PosixWritableFile&) = delete;

  std::error_code Write(std::string_view data) override {
    while (!data.empty()) {
      // A write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
      // other 6.
      const ssize_t n = RetryOnInterrupt([&] { return ::write(fd_, data.data(), data.size()); });
      if (n < 0) return LastError();
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
  }

  std::error_code Sync() override {
    // Never retried after a failure: the kernel may have dropped the dirty pages already.
    return ::fsync(fd_) == 0 ? std::error_code{} : LastError();
  }

  std::error_code Close() override {
    const int fd = fd_;
    // Cleared before closing, so the destructor cannot close the number again when it may already
    // belong to another file. The close is not retried, since Linux frees the descriptor even when
    // interrupted.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

class PosixFileLock final : public FileLock {
 public:
  explicit PosixFileLock(int fd) : fd_(fd) {}
  ~PosixFileLock() override { ::close(fd_); }  // closing the last descriptor releases the lock
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  int fd_;
};

}  // namespace

bool PosixFileOps::Exists(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows links, so a link to nothing counts as missing. Any other failure, such as a
  // folder that may not be searched, gives false too.
  return ::stat(path.c_str(), &info) == 0;
}

std::error_code PosixFileOps::ReadAll(const std::filesystem::path& path, std::string& content) {
  // Non-blocking, so that a named pipe at the path cannot stall the caller; only a regular
  // file is read.
  const int fd =
      RetryOnInterrupt([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) return LastError();
  struct stat info {};
  std::error_code error;
  // Checks the open descriptor instead of the path, so the file examined is the file read even if
  // the name changes meanwhile.
  if (::fstat(fd, &info) != 0) {
    error = LastError();
  } else if (S_ISDIR(info.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(info.st_mode)) {
    error = std::make_error_code(std::errc::invalid_argument);
  }
  if (error) {
    ::close(fd);
    return error;
  }
  // A failure up to here leaves the caller's string as it was; a read error further down leaves
  // the part read so far.
  content.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = RetryOnInterrupt([&] { return ::read(fd, buffer, sizeof buffer); });
    if (n < 0) {
      error = LastError();
      break;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return error;
}

std::error_code PosixFileOps::CreateDirectories(const std::filesystem::path& path) {
  std::error_code error;
  // Folders that already exist are no error.
  std::filesystem::create_directories(path, error);
  return error;
}

std::error_code PosixFileOps::CreateNew(const std::filesystem::path& path,
                                        std::unique_ptr<WritableFile>& file) {
  const int fd = RetryOnInterrupt([&] {
    // O_EXCL makes creation fail if the name is taken, even by a link. The umask may narrow the
    // 0644.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  });
  if (fd < 0) return LastError();
  file = std::make_unique<PosixWritableFile>(fd);
  return {};
}

std::error_code PosixFileOps::Rename(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
  // The new name may still be lost in a power cut until SyncDirectory runs on its folder.
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileOps::SyncDirectory(const std::filesystem::path& path) {
  const int fd =
      RetryOnInterrupt([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return LastError();
  // The error is captured before the close, which could overwrite errno.
  const std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : LastError();
  ::close(fd);
  return error;
}

std::error_code PosixFileOps::Remove(const std::filesystem::path& path) {
  // unlink removes a link itself, not the file it points to.
  return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileOps::List(const std::filesystem::path& folder,
                                   std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return LastError();
  names.clear();
  // readdir returns null both at the end and on failure, and only errno tells the two apart, so it
  // must start at zero.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  // Read before closedir can change errno. On an error the names gathered so far stay in the list.
  const std::error_code error = errno != 0 ? LastError() : std::error_code{};
  ::closedir(dir);
  return error;
}

std::error_code PosixFileOps::Lock(const std::filesystem::path& path,
                                   std::chrono::milliseconds wait,
                                   std::unique_ptr<FileLock>& lock) {
  // The lock file stays after release. Deleting it would let someone lock a new file of the same
  // name while another still holds the old one.
  const int fd = RetryOnInterrupt(
      [&] { return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644); });
  if (fd < 0) return LastError();
  // flock, not fcntl: its locks belong to the open file, so two stores of one process exclude
  // each other too, and the kernel drops them when the holder dies.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // LOCK_NB returns at once when the lock is held, which leaves the waiting to this loop and its
    // deadline.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The descriptor now belongs to the lock object; the failing paths below close it
      // themselves.
      lock = std::make_unique<PosixFileLock>(fd);
      return {};
    }
    // A held lock and an interrupted call are worth another try; other errors end the wait.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const std::error_code error = LastError();
      ::close(fd);
      return error;
    }
    // Tested after the attempt, so a wait of zero still tries once.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    // Short waits of random length: a writer that saves again and again releases the lock
    // only briefly, and a fixed period could keep missing those moments.
    thread_local std::minstd_rand jitter{std::random_device{}()};
    // Sleeps 0.2 to 2 milliseconds without regard to the deadline, so the call can run slightly
    // past the requested wait.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(200, 2000)(jitter)));
  }
}

}  // namespace files
