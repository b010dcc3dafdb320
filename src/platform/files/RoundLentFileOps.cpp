/*
 * Forwards file calls to an inner layer, but reaches its Lock only while SaveRounds::Run is
 * executing. Both sides share one SaveRounds object: Lock and SyncDirectory read its running flag,
 * and RetryWhenLockable adds to its list. A refused save's hook waits there until Run calls it,
 * and a Lock made from inside that call goes through.
 */
#include "platform/files/RoundLentFileOps.h"

#include <algorithm>
#include <utility>

namespace files {

void SaveRounds::Wait(std::shared_ptr<const std::function<void()>> retry) {
  // Pointers are compared, not what the hooks do, so one hook handed over twice waits once. Nulls
  // are dropped here because Run dereferences every entry unchecked.
  if (retry && std::find(retries_.begin(), retries_.end(), retry) == retries_.end()) {
    retries_.push_back(std::move(retry));
  }
}

void SaveRounds::Run() {
  running_ = true;
  // The list is swapped for an empty one first, so a retry that calls Wait again cannot invalidate
  // this loop.
  for (const auto& retry : std::exchange(retries_, {})) (*retry)();
  running_ = false;
}

RoundLentFileOps::RoundLentFileOps(std::shared_ptr<FileOps> inner,
                                   std::shared_ptr<SaveRounds> rounds,
                                   std::function<void()> askRound)
    : inner_(std::move(inner)), rounds_(std::move(rounds)), askRound_(std::move(askRound)) {}

bool RoundLentFileOps::Exists(const std::filesystem::path& path) {
  return inner_->Exists(path);
}

std::error_code RoundLentFileOps::ReadAll(const std::filesystem::path& path, std::string& content) {
  return inner_->ReadAll(path, content);
}

std::error_code RoundLentFileOps::CreateDirectories(const std::filesystem::path& path) {
  return inner_->CreateDirectories(path);
}

std::error_code RoundLentFileOps::CreateNew(const std::filesystem::path& path,
                                            std::unique_ptr<WritableFile>& file) {
  return inner_->CreateNew(path, file);
}

std::error_code RoundLentFileOps::Rename(const std::filesystem::path& from,
                                         const std::filesystem::path& to) {
  return inner_->Rename(from, to);
}

std::error_code RoundLentFileOps::SyncDirectory(const std::filesystem::path& path) {
  // Only the request depends on the round; the inner sync happens either way.
  if (!rounds_->running()) askRound_();
  return inner_->SyncDirectory(path);
}

std::error_code RoundLentFileOps::Remove(const std::filesystem::path& path) {
  return inner_->Remove(path);
}

std::error_code RoundLentFileOps::List(const std::filesystem::path& folder,
                                       std::vector<std::string>& names) {
  return inner_->List(folder, names);
}

std::error_code RoundLentFileOps::Lock(const std::filesystem::path& path,
                                       std::chrono::milliseconds wait,
                                       std::unique_ptr<FileLock>& lock) {
  // The refusal comes at once, without using up `wait`.
  if (!rounds_->running()) {
    askRound_();
    return std::make_error_code(std::errc::operation_in_progress);
  }
  return inner_->Lock(path, wait, lock);
}

void RoundLentFileOps::RetryWhenLockable(std::shared_ptr<const std::function<void()>> retry) {
  rounds_->Wait(std::move(retry));
}

}  // namespace files
