#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/FileOps.h"

namespace qv {

// "20261223T194000Z" (UTC, to the second): sorts as the time does. Names the kept-aside copies
// of the save file and the match records.
std::string UtcStamp(std::chrono::system_clock::time_point time);

// The save file on disk. Loads read it without a lock (it is only ever replaced by a rename,
// so a reader sees the old file or the new one). A save runs as a SaveFile::Session that holds
// an advisory lock on "<file>.lock" in the same folder, so writers of several processes take
// turns; each writes a temporary file under its own unique name, then renames it over the file.
// A crash or power cut during a save leaves the old file or the new one, never a torn one.
class SaveFile {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  enum class ReadResult { NoFile, Read, Failed };
  struct ReadOutcome {
    ReadResult result;
    std::error_code error;  // why the file is missing or unreadable
  };

  // How many damaged files are kept aside; older ones are removed when another is added.
  static constexpr int kKeptAside = 5;

  SaveFile(std::filesystem::path path, std::shared_ptr<files::FileOps> fileOps, Clock now,
           std::chrono::milliseconds lockWait);

  // Reads the whole file. When it is read or missing, also removes the temporary files that
  // interrupted saves left behind, if no save is running (see RemoveLeftovers).
  ReadOutcome Load(std::string& content);

  class Session;
  // What a writer hands the file layer to be called when a save it refused can be made.
  using Retry = std::shared_ptr<const std::function<void()>>;
  // Starts a save: creates the folder and takes the lock, waiting up to the lock wait for
  // another writer. Empty, with the error logged, when either fails. Empty without an error
  // when the file layer lends its lock only later (see FileOps::RetryWhenLockable): `retry`,
  // when given, is then called once the save can be made.
  std::optional<Session> BeginSave(const Retry& retry = nullptr);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path lockPath() const;
  // Whether a name in the save folder is one of this file's temporary files.
  bool IsTempName(std::string_view name) const;

 private:
  std::filesystem::path folder() const { return path_.parent_path(); }
  std::string fileName() const { return path_.filename().string(); }
  void RemoveLeftovers();
  // Removes a file of this save, logging a failure other than "not there".
  void RemoveIfThere(const std::filesystem::path& path);
  // A kept-aside copy: its name's stamp and counter (1 when absent), which order the copies.
  struct AsideCopy {
    std::string stamp;
    int n = 1;
    std::string name;
    auto operator<=>(const AsideCopy&) const = default;
  };
  // This file's kept-aside copies, newest first.
  std::vector<AsideCopy> ListAside();
  // Removes all but the kKeptAside newest copies; never `kept`, the one just written.
  void RemoveOldAside(const std::filesystem::path& kept);
  bool Fail(const char* step, const std::filesystem::path& target, std::error_code error);
  // Writes a new file (created exclusively, under the first free name that `name(attempt)`
  // gives) and makes it durable; false with the error logged.
  bool WriteNewFile(const std::function<std::filesystem::path(int)>& name, std::string_view content,
                    std::filesystem::path& written);

  std::filesystem::path path_;
  std::shared_ptr<files::FileOps> fileOps_;
  Clock now_;
  std::chrono::milliseconds lockWait_;
};

// One save in progress; the lock is held until it is destroyed.
class SaveFile::Session {
 public:
  Session(SaveFile& file, std::unique_ptr<files::FileLock> lock)
      : file_(file), lock_(std::move(lock)) {}

  // The file's current content, as another writer may have left it.
  ReadOutcome ReadCurrent(std::string& content);
  // Keeps a copy of these bytes (the current file, which cannot be read in full) under a new
  // "<file>.bad-<UTC stamp>[-n]" name that overwrites nothing, unless the newest copy holds
  // them already, then removes all but the kKeptAside newest such copies. False, with the
  // error logged, when the copy failed.
  bool KeepAside(std::string_view bytes);
  // Writes a temporary file, syncs it, renames it over the file and syncs the folder. False
  // (with the error logged) when any step fails; a failed sync is never retried.
  bool Replace(std::string_view content);

 private:
  bool SyncFolder();

  SaveFile& file_;
  std::unique_ptr<files::FileLock> lock_;
};

}  // namespace qv
