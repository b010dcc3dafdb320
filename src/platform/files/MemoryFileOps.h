#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/files/FileOps.h"

namespace files {

// Files kept in memory, for worlds that must not touch the player's disk (simulation) and for
// tests. It also tracks what a power cut would keep: file data only once synced, and folder
// entries (new names, renames, removals) only once their folder is synced. Locks are held in
// memory and are not part of a copy or a power-loss image.
class MemoryFileOps final : public FileOps {
 public:
  MemoryFileOps();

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

  // Test set-up: puts a file in place as if written and synced long ago.
  void PutDurableFile(const std::filesystem::path& path, std::string content);
  // A deep copy, durable state included.
  std::unique_ptr<MemoryFileOps> Clone() const;
  // What the disk would hold after a power cut now: synced data under synced names.
  std::unique_ptr<MemoryFileOps> PowerLossImage() const;

 private:
  struct Inode {
    std::string data;     // what reads see
    std::string durable;  // what was last synced
  };
  using Entries = std::map<std::filesystem::path, std::shared_ptr<Inode>>;
  class File;
  class HeldLock;

  static std::filesystem::path Normal(const std::filesystem::path& path);
  bool HasFolder(const std::filesystem::path& path) const;

  Entries entries_;         // visible names
  Entries durableEntries_;  // names that survive a power cut
  std::set<std::filesystem::path> folders_;
  std::shared_ptr<std::set<std::filesystem::path>> heldLocks_;  // shared with the held locks
};

}  // namespace files
