#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileOps.h"

namespace files {

enum class FileOp {
  ReadAll,
  CreateDirectories,
  Create,
  Write,
  Sync,
  Close,
  Rename,
  SyncDirectory,
  Remove,
  List,
  Lock
};

const char* FileOpName(FileOp op);

// Test double that wraps another FileOps: logs every operation (Exists is a query and is not
// counted), fails chosen operations with the error typical for their kind, stops the machine
// after a number of operations, and can pretend syncs happened without doing them.
class FaultInjectingFileOps final : public FileOps {
 public:
  struct Record {
    FileOp op;
    std::string path;
    std::error_code result;
  };

  explicit FaultInjectingFileOps(std::shared_ptr<FileOps> inner);

  // Fails operation n (1-based, counted from this call); with `persistent` every later one too.
  // The failure reports `error`, or by default the error typical for the operation's kind.
  void FailOperation(int n, bool persistent, std::error_code error = {});
  // After n more operations the machine is off: later operations do nothing and fail.
  void CrashAfter(int n);
  void ClearFaults();
  // Report success for file syncs / folder syncs without performing them.
  void SkipFileSync(bool skip);
  void SkipDirectorySync(bool skip);

  const std::vector<Record>& log() const;
  void ClearLog();
  // The error an injected fault of this kind reports.
  static std::error_code InjectedError(FileOp op);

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
  void RetryWhenLockable(std::shared_ptr<const std::function<void()>> retry) override;

 private:
  struct State;
  class File;
  std::shared_ptr<FileOps> inner_;
  std::shared_ptr<State> state_;  // shared with the open files
};

}  // namespace files
