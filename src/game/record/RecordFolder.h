#pragma once

// The `matches` folder of the save folder: one record file per match, named by its start time
// and its seal. Finished records beyond the newest few are removed; a damaged record is
// reported and left as it is, never removed.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record/RecordJson.h"
#include "platform/files/FileOps.h"

namespace game::record {

// Reads one record file; the error names the file and the fault.
RecordRead LoadRecordFile(files::FileOps& fileOps, const std::filesystem::path& path);

class RecordFolder {
 public:
  static constexpr std::size_t kKeptFinished = 10;

  // The records' folder in a save folder.
  static std::filesystem::path In(const std::filesystem::path& saveFolder) {
    return saveFolder / "matches";
  }

  RecordFolder(std::filesystem::path folder, std::shared_ptr<files::FileOps> fileOps)
      : folder_(std::move(folder)), fileOps_(std::move(fileOps)) {}

  // A free name for the record of a match starting at `now`:
  // "match-<UTC stamp>-<first 8 characters of the seal>.json", "-2", "-3", ... before ".json"
  // when that is taken.
  std::filesystem::path NewRecordPath(std::string_view seal,
                                      std::chrono::system_clock::time_point now) const;

  struct Entry {
    std::filesystem::path path;
    std::optional<MatchRecord> record;  // empty: damaged or unreadable, see error
    std::string error;
  };
  // Every record file, oldest first. Empty when the folder is missing.
  std::vector<Entry> List() const;
  // The newest readable record whose match has not ended: the one to resume.
  std::optional<Entry> LatestUnfinished() const;
  // Removes the finished records beyond the kKeptFinished newest; logs what it removed.
  void RemoveOldFinished() const;

  const std::filesystem::path& folder() const { return folder_; }
  const std::shared_ptr<files::FileOps>& fileOps() const { return fileOps_; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<files::FileOps> fileOps_;
};

}  // namespace game::record
