#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace files {

// A file opened for writing. Close() reports the last error; the destructor closes quietly.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual std::error_code Write(std::string_view data) = 0;
  // Makes the written data durable (fsync).
  virtual std::error_code Sync() = 0;
  virtual std::error_code Close() = 0;
};

// An advisory lock held on a lock file; released when destroyed (or when the process dies).
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Every file access of the save file goes through this, so tests can swap the file system and
// inject faults. Operations return an empty error_code on success.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual bool Exists(const std::filesystem::path& path) = 0;
  // Reads a regular file whole: is_a_directory for a folder, invalid_argument for anything
  // else that is not a file (a named pipe, a device), without waiting on it.
  virtual std::error_code ReadAll(const std::filesystem::path& path, std::string& content) = 0;
  virtual std::error_code CreateDirectories(const std::filesystem::path& path) = 0;
  // Creates a new file; fails with file_exists when anything (a symbolic link included, which
  // is never followed) already has that name.
  virtual std::error_code CreateNew(const std::filesystem::path& path,
                                    std::unique_ptr<WritableFile>& file) = 0;
  // Replaces `to` atomically when it exists.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Makes the folder's entries (created, renamed, removed names) durable.
  virtual std::error_code SyncDirectory(const std::filesystem::path& path) = 0;
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
  // The names (not paths) of the folder's entries, in no particular order.
  virtual std::error_code List(const std::filesystem::path& folder,
                               std::vector<std::string>& names) = 0;
  // Takes an exclusive advisory lock on `path` (created if missing, never through a symbolic
  // link), waiting up to `wait` while another holder has it; then fails with
  // resource_unavailable_try_again. Locks exclude each other across processes and within one.
  virtual std::error_code Lock(const std::filesystem::path& path, std::chrono::milliseconds wait,
                               std::unique_ptr<FileLock>& lock) = 0;

  // A layer may lend its locks only at times (the browser's save folder, during its save
  // rounds, when the other tabs' files have been taken in): outside them Lock fails with
  // operation_in_progress and a round is asked for. A writer refused that way hands over
  // `retry`, which the layer calls once, at the next time locks can be had, so the save is made
  // then rather than lost; a hook handed over again before then is called once. Layers that
  // never refuse that way drop it. The hook must hold what it needs: a writer that may go away
  // first lets it see that (a weak reference).
  virtual void RetryWhenLockable(std::shared_ptr<const std::function<void()>> /*retry*/) {}
};

}  // namespace files
