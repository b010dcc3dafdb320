/*
 * Names, lists and prunes the match record files in one folder. List reads every matching file in
 * name order, and both LatestUnfinished and RemoveOldFinished work from its result, so each call
 * reads the folder afresh.
 */
#include "game/record/RecordFolder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "qv/save/SaveFile.h"

namespace game::record {
namespace {

constexpr std::string_view kPrefix = "match-";
constexpr std::string_view kSuffix = ".json";

bool IsRecordName(std::string_view name) {
  // The name must be longer than both parts together, so "match-.json" is refused; a ".json.lock"
  // file fails on its ending.
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kSuffix);
}

}  // namespace

RecordRead LoadRecordFile(files::FileOps& fileOps, const std::filesystem::path& path) {
  std::string text;
  if (const auto error = fileOps.ReadAll(path, text)) {
    return {std::nullopt, fmt::format("cannot read {}: {}", path.string(), error.message())};
  }
  RecordRead read = ReadRecord(text);
  // The reader knows only the text, so the path is added to its error here.
  if (!read.record) read.error = fmt::format("{} is damaged: {}", path.string(), read.error);
  return read;
}

std::filesystem::path RecordFolder::NewRecordPath(std::string_view seal,
                                                  std::chrono::system_clock::time_point now) const {
  const std::string base = fmt::format("{}{}-{}", kPrefix, qv::UtcStamp(now),
                                       seal.substr(0, std::min<std::size_t>(8, seal.size())));
  std::filesystem::path path = folder_ / (base + std::string(kSuffix));
  // If the plain name exists, "-2" is tried, then "-3", until one is free.
  for (int n = 2; fileOps_->Exists(path); ++n) {
    path = folder_ / fmt::format("{}-{}{}", base, n, kSuffix);
  }
  return path;
}

std::vector<RecordFolder::Entry> RecordFolder::List() const {
  std::vector<std::string> names;
  if (fileOps_->List(folder_, names)) return {};
  std::erase_if(names, [](const std::string& name) { return !IsRecordName(name); });
  // The stamp follows the common prefix, so name order is time order; the two callers below rely
  // on it.
  std::sort(names.begin(), names.end());
  std::vector<Entry> entries;
  for (const std::string& name : names) {
    Entry entry{folder_ / name, std::nullopt, {}};
    RecordRead read = LoadRecordFile(*fileOps_, entry.path);
    entry.record = std::move(read.record);
    entry.error = std::move(read.error);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<RecordFolder::Entry> RecordFolder::LatestUnfinished() const {
  auto entries = List();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // Walking backwards finds the newest first. A damaged entry has no record and is passed over,
    // so an older unfinished match can still be found.
    if (it->record && !it->record->Finished()) return std::move(*it);
  }
  return std::nullopt;
}

void RecordFolder::RemoveOldFinished() const {
  std::vector<std::filesystem::path> finished;
  for (const Entry& entry : List()) {
    // Damaged and unfinished records never enter this list, so they are neither counted nor
    // removed.
    if (entry.record && entry.record->Finished()) finished.push_back(entry.path);
  }
  if (finished.size() <= kKeptFinished) return;
  // With 13 finished records, indexes 0 to 2 are removed, the oldest three. Adding on the left
  // avoids an unsigned subtraction.
  for (std::size_t i = 0; i + kKeptFinished < finished.size(); ++i) {
    auto lock = finished[i];
    lock += ".lock";
    if (fileOps_->Exists(lock)) fileOps_->Remove(lock);
    // A failed removal is logged and the loop goes on to the next file.
    if (const auto error = fileOps_->Remove(finished[i])) {
      engine::Debug::LogWarning("cannot remove the old match record {}: {}", finished[i].string(),
                                error.message());
    } else {
      engine::Debug::Log("removed the old match record {} (the {} newest are kept)",
                         finished[i].string(), kKeptFinished);
    }
  }
  // Syncing the folder once after the loop covers all the removals.
  if (const auto error = fileOps_->SyncDirectory(folder_)) {
    engine::Debug::LogWarning("cannot sync {}: {}", folder_.string(), error.message());
  }
}

}  // namespace game::record
