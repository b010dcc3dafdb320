/*
 * Declares the FileOps implementation that callers of that interface use to reach the disk. The
 * class has no fields of its own: a new file or a held lock is handed to the caller as an owned
 * object through a unique_ptr argument. Failures come back as a std::error_code, except from
 * Exists, which can only answer yes or no.
 */
#pragma once

#include "platform/files/FileOps.h"

namespace files {

// The real file system through POSIX calls (open, write, fsync, rename, fsync of the folder,
// flock).
class PosixFileOps final : public FileOps {
 public:
  bool Exists(const std::filesystem::path& path) override;
  std::error_code ReadAll(const std::filesystem::path& path, std::string& content) override;
  std::error_code CreateDirectories(const std::filesystem::path& path) override;
  std::error_code CreateNew(const std::filesystem::path& path,
                            std::unique_ptr<WritableFile>& file) override;
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code SyncDirectory(const std::filesystem::path& path) override;
  std::error_code Remove(const std::filesystem::path& path) override;
  std::error_code List(const std::filesystem::path& folder,
                       std::vector<std::string>& names) override;
  std::error_code Lock(const std::filesystem::path& path, std::chrono::milliseconds wait,
                       std::unique_ptr<FileLock>& lock) override;
};

}  // namespace files
