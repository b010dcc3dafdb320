/*
 * Keeps a file system in memory with two views of it: what callers see now, and what a power cut
 * would leave. Names map to shared inodes, and an inode holds both its current and its last synced
 * data. Syncing a file updates the durable data of its inode, and syncing a folder updates the
 * durable names, so a new file survives with its content only after both. PowerLossImage builds a
 * new file system from the durable side alone, while Clone copies both sides.
 */
#include "platform/files/MemoryFileOps.h"

namespace files {
namespace {
std::error_code Error(std::errc code) {
  return std::make_error_code(code);
}
}  // namespace

// Writes go to the inode; the inode stays alive after its name is removed or replaced, like an
// open file on disk.
class MemoryFileOps::File final : public WritableFile {
 public:
  explicit File(std::shared_ptr<Inode> inode) : inode_(std::move(inode)) {}
  std::error_code Write(std::string_view data) override {
    // A null inode marks a closed file; writing, syncing or closing it again fails.
    if (!inode_) return Error(std::errc::bad_file_descriptor);
    inode_->data.append(data);
    return {};
  }
  std::error_code Sync() override {
    if (!inode_) return Error(std::errc::bad_file_descriptor);
    // Saves the content only. The name still needs SyncDirectory on its folder to survive.
    inode_->durable = inode_->data;
    return {};
  }
  std::error_code Close() override {
    if (!inode_) return Error(std::errc::bad_file_descriptor);
    // Drops this file's reference without syncing, so unsynced data stays volatile after a close.
    inode_.reset();
    return {};
  }

 private:
  std::shared_ptr<Inode> inode_;
};

// Holds one name of the shared lock table; the table outlives the file layer if need be.
class MemoryFileOps::HeldLock final : public FileLock {
 public:
  HeldLock(std::shared_ptr<std::set<std::filesystem::path>> held, std::filesystem::path path)
      : held_(std::move(held)), path_(std::move(path)) {}
  // Erasing the name is what releases the lock, so path_ must be the same normalized path that was
  // inserted.
  ~HeldLock() override { held_->erase(path_); }
  // A copy would release the same name twice, the second time perhaps while a new holder has it.
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  std::shared_ptr<std::set<std::filesystem::path>> held_;
  std::filesystem::path path_;
};

MemoryFileOps::MemoryFileOps() : heldLocks_(std::make_shared<std::set<std::filesystem::path>>()) {
  // The root must exist from the start, or creating "/a" would fail the check for a parent folder.
  folders_.insert("/");
}

std::filesystem::path MemoryFileOps::Normal(const std::filesystem::path& path) {
  // Gives one key per spelling: "/a/./b/../c" becomes "/a/c". Relative paths start from the
  // process's current folder.
  return std::filesystem::absolute(path).lexically_normal();
}

bool MemoryFileOps::HasFolder(const std::filesystem::path& path) const {
  return folders_.count(path) != 0;
}

bool MemoryFileOps::Exists(const std::filesystem::path& path) {
  const auto p = Normal(path);
  return entries_.count(p) != 0 || HasFolder(p);
}

std::error_code MemoryFileOps::ReadAll(const std::filesystem::path& path, std::string& content) {
  const auto it = entries_.find(Normal(path));
  if (it == entries_.end()) {
    // Folders are kept apart from the file entries, so a second lookup picks the right error.
    return Error(HasFolder(Normal(path)) ? std::errc::is_a_directory
                                         : std::errc::no_such_file_or_directory);
  }
  content = it->second->data;
  return {};
}

std::error_code MemoryFileOps::CreateDirectories(const std::filesystem::path& path) {
  // Folders are durable at once: the save file's folder is made long before the crashes that
  // tests replay.
  for (auto p = Normal(path); !p.empty(); p = p.parent_path()) {
    if (entries_.count(p) != 0) return Error(std::errc::not_a_directory);
    folders_.insert(p);
    // The root is its own parent, so the walk up from "/a/b" through "/a" to "/" would never end
    // without this.
    if (p == p.parent_path()) break;
  }
  return {};
}

std::error_code MemoryFileOps::CreateNew(const std::filesystem::path& path,
                                         std::unique_ptr<WritableFile>& file) {
  const auto p = Normal(path);
  if (!HasFolder(p.parent_path())) return Error(std::errc::no_such_file_or_directory);
  if (HasFolder(p) || entries_.count(p) != 0) return Error(std::errc::file_exists);
  auto inode = std::make_shared<Inode>();
  // Visible at once, but lost in a power cut until the folder is synced.
  entries_[p] = inode;
  file = std::make_unique<File>(std::move(inode));
  return {};
}

std::error_code MemoryFileOps::Rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  const auto source = Normal(from);
  const auto target = Normal(to);
  const auto it = entries_.find(source);
  if (it == entries_.end()) return Error(std::errc::no_such_file_or_directory);
  if (!HasFolder(target.parent_path())) return Error(std::errc::no_such_file_or_directory);
  if (HasFolder(target)) return Error(std::errc::is_a_directory);
  // Keeps the inode alive while its entry is erased. Erasing before inserting also lets a rename
  // onto the same name keep the file.
  auto inode = it->second;
  entries_.erase(it);
  // A replaced inode may live on in durableEntries_, so a power cut before the folder sync brings
  // back the old file under this name.
  entries_[target] = std::move(inode);
  return {};
}

std::error_code MemoryFileOps::SyncDirectory(const std::filesystem::path& path) {
  const auto folder = Normal(path);
  if (!HasFolder(folder)) return Error(std::errc::no_such_file_or_directory);
  // Clears the folder's durable names first, so that removed and renamed names disappear. Only
  // direct children count: syncing "/a" leaves "/a/b/c" alone, and a rename between two folders
  // needs both synced.
  std::erase_if(durableEntries_,
                [&](const auto& entry) { return entry.first.parent_path() == folder; });
  for (const auto& [name, inode] : entries_) {
    // Shares the inode instead of copying it, so a later file sync also changes what survives
    // under this name.
    if (name.parent_path() == folder) durableEntries_[name] = inode;
  }
  return {};
}

std::error_code MemoryFileOps::Remove(const std::filesystem::path& path) {
  // The durable name stays until the folder is synced, so a power cut before that brings the file
  // back.
  return entries_.erase(Normal(path)) != 0 ? std::error_code{}
                                           : Error(std::errc::no_such_file_or_directory);
}

std::error_code MemoryFileOps::List(const std::filesystem::path& folder,
                                    std::vector<std::string>& names) {
  const auto p = Normal(folder);
  if (!HasFolder(p)) {
    return Error(entries_.count(p) != 0 ? std::errc::not_a_directory
                                        : std::errc::no_such_file_or_directory);
  }
  // Cleared only after the checks, so a failure leaves the caller's list as it was.
  names.clear();
  for (const auto& [name, inode] : entries_) {
    if (name.parent_path() == p) names.push_back(name.filename().string());
  }
  for (const auto& name : folders_) {
    // The root is its own parent and would otherwise list itself.
    if (name != p && name.parent_path() == p) names.push_back(name.filename().string());
  }
  return {};
}

std::error_code MemoryFileOps::Lock(const std::filesystem::path& path, std::chrono::milliseconds,
                                    std::unique_ptr<FileLock>& lock) {
  // Nothing else runs while a caller would wait, so a held lock fails at once.
  const auto p = Normal(path);
  if (!HasFolder(p.parent_path())) return Error(std::errc::no_such_file_or_directory);
  if (HasFolder(p)) return Error(std::errc::is_a_directory);
  if (heldLocks_->count(p) != 0) return Error(std::errc::resource_unavailable_try_again);
  // A new name gets a null pointer here and then an empty inode, while an existing file keeps its
  // data. The entry remains after the lock is released.
  auto& inode = entries_[p];
  if (!inode) inode = std::make_shared<Inode>();
  heldLocks_->insert(p);
  lock = std::make_unique<HeldLock>(heldLocks_, p);
  return {};
}

void MemoryFileOps::PutDurableFile(const std::filesystem::path& path, std::string content) {
  const auto p = Normal(path);
  CreateDirectories(p.parent_path());
  // The same content goes in as current and as synced data, and both name maps point to this
  // inode.
  auto inode = std::make_shared<Inode>(Inode{content, content});
  entries_[p] = inode;
  durableEntries_[p] = std::move(inode);
}

std::unique_ptr<MemoryFileOps> MemoryFileOps::Clone() const {
  // The constructor gives the copy its own lock table, so locks held here do not block it.
  auto copy = std::make_unique<MemoryFileOps>();
  copy->folders_ = folders_;
  // One copy per inode, so names that share an inode still share it.
  std::map<const Inode*, std::shared_ptr<Inode>> copies;
  const auto copyOf = [&](const std::shared_ptr<Inode>& inode) {
    // The slot is null when an inode is first met. A name found in both maps gets the same copy
    // the second time.
    auto& slot = copies[inode.get()];
    if (!slot) slot = std::make_shared<Inode>(*inode);
    return slot;
  };
  for (const auto& [name, inode] : entries_) copy->entries_[name] = copyOf(inode);
  for (const auto& [name, inode] : durableEntries_) copy->durableEntries_[name] = copyOf(inode);
  return copy;
}

std::unique_ptr<MemoryFileOps> MemoryFileOps::PowerLossImage() const {
  auto image = std::make_unique<MemoryFileOps>();
  image->folders_ = folders_;
  // Takes the synced data, not the current data: a file whose folder was synced but whose content
  // never was comes back empty.
  for (const auto& [name, inode] : durableEntries_) image->PutDurableFile(name, inode->durable);
  return image;
}

}  // namespace files
