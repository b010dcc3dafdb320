#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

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

// Every file access of the save file goes through this, so tests can swap the file system and
// inject faults. Operations return an empty error_code on success.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual bool Exists(const std::filesystem::path& path) = 0;
  virtual std::error_code ReadAll(const std::filesystem::path& path, std::string& content) = 0;
  virtual std::error_code CreateDirectories(const std::filesystem::path& path) = 0;
  // Creates the file or truncates it.
  virtual std::error_code OpenForWrite(const std::filesystem::path& path,
                                       std::unique_ptr<WritableFile>& file) = 0;
  // Replaces `to` atomically when it exists.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Makes the folder's entries (created, renamed, removed names) durable.
  virtual std::error_code SyncDirectory(const std::filesystem::path& path) = 0;
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
};

}  // namespace files
