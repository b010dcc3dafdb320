#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/files/FileOps.h"

namespace files {

// The turns of a save folder whose locks are lent only in rounds (the browser's: a round runs
// while the game's tabs' shared lock is held and the other tabs' files have been taken in). The
// saves refused between rounds wait as their retries, each hook once, and the next round runs
// them in the order they were refused.
class SaveRounds {
 public:
  bool running() const { return running_; }
  void Wait(std::shared_ptr<const std::function<void()>> retry);
  // Runs the waiting retries; those handed over during the round wait for the next one.
  void Run();
  std::size_t waiting() const { return retries_.size(); }

 private:
  bool running_ = false;
  std::vector<std::shared_ptr<const std::function<void()>>> retries_;
};

// A file layer whose Lock succeeds only while a round runs: outside one it fails with
// operation_in_progress and asks the host for a round, and a refused writer's retry waits for
// it (FileOps::RetryWhenLockable). A folder made durable outside a round asks for one too, so
// that the host stores the change. Everything else is the inner layer's.
class RoundLentFileOps final : public FileOps {
 public:
  RoundLentFileOps(std::shared_ptr<FileOps> inner, std::shared_ptr<SaveRounds> rounds,
                   std::function<void()> askRound);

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
  std::shared_ptr<FileOps> inner_;
  std::shared_ptr<SaveRounds> rounds_;
  std::function<void()> askRound_;
};

}  // namespace files
