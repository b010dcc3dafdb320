#include "qv/save/SaveFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <random>
#include <vector>

#include "engine/log/Log.h"

namespace qv {
namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kAsideSuffix = ".bad-";
constexpr std::size_t kStampLength = 16;  // 20261223T194000Z
constexpr int kNameAttempts = 100;

// Temporary names are "<file>.tmp-<process tag>-<sequence>": the tag is drawn once per process,
// so two processes (or two stores of one) never pick the same name on purpose, and an attacker
// cannot plant a link at the next name in advance.
std::string NextTempTag() {
  static const std::uint32_t processTag = std::random_device{}();
  static std::atomic<std::uint32_t> sequence{0};
  return fmt::format("{:08x}-{}", processTag, sequence++);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The stamp and the counter (1 when absent) of a kept-aside name's tail "<stamp>[-n]".
std::optional<std::pair<std::string, int>> ParseAsideTail(std::string_view tail) {
  const auto digitsOnly = [](std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (tail.size() < kStampLength) return std::nullopt;
  const std::string_view stamp = tail.substr(0, kStampLength);
  if (stamp[8] != 'T' || stamp.back() != 'Z' || !digitsOnly(stamp.substr(0, 8)) ||
      !digitsOnly(stamp.substr(9, 6))) {
    return std::nullopt;
  }
  const auto rest = tail.substr(kStampLength);
  int n = 1;
  if (!rest.empty()) {
    const auto digits = rest.substr(1);
    if (rest[0] != '-' || !digitsOnly(digits) ||
        std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc{}) {
      return std::nullopt;
    }
  }
  return std::pair{std::string(stamp), n};
}

}  // namespace

std::string UtcStamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto second = floor<seconds>(time);
  const auto day = floor<days>(second);
  const year_month_day date{day};
  const hh_mm_ss clock{second - day};
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

SaveFile::SaveFile(std::filesystem::path path, std::shared_ptr<files::FileOps> fileOps, Clock now,
                   std::chrono::milliseconds lockWait)
    : path_(path.has_parent_path() ? std::move(path) : "." / path),
      fileOps_(std::move(fileOps)),
      now_(std::move(now)),
      lockWait_(lockWait) {}

std::filesystem::path SaveFile::lockPath() const {
  auto lock = path_;
  lock += ".lock";
  return lock;
}

bool SaveFile::IsTempName(std::string_view name) const {
  const std::string own = fileName() + std::string(kTempSuffix);
  // The bare ".tmp" name is what earlier versions used.
  return name == own || StartsWith(name, own + "-");
}

SaveFile::ReadOutcome SaveFile::Load(std::string& content) {
  const auto error = fileOps_->ReadAll(path_, content);
  if (error && error != std::errc::no_such_file_or_directory &&
      error != std::errc::not_a_directory) {
    return {ReadResult::Failed, error};
  }
  RemoveLeftovers();
  return {error ? ReadResult::NoFile : ReadResult::Read, error};
}

// A temporary file exists only while its writer holds the lock (it is renamed or removed
// before the lock is released, and the kernel releases the lock of a process that dies), so
// every temporary file found while holding the lock is a leftover of an interrupted save.
// When another process holds the lock, its temporary file is live and everything stays.
void SaveFile::RemoveLeftovers() {
  std::vector<std::string> names;
  if (fileOps_->List(folder(), names)) return;
  std::erase_if(names, [&](const std::string& name) { return !IsTempName(name); });
  if (names.empty()) return;
  std::unique_ptr<files::FileLock> lock;
  if (fileOps_->Lock(lockPath(), std::chrono::milliseconds(0), lock)) return;
  for (const auto& name : names) RemoveIfThere(folder() / name);
}

void SaveFile::RemoveIfThere(const std::filesystem::path& path) {
  if (const auto error = fileOps_->Remove(path);
      error && error != std::errc::no_such_file_or_directory) {
    engine::Debug::LogWarning("cannot remove {}: {}", path.string(), error.message());
  }
}

bool SaveFile::Fail(const char* step, const std::filesystem::path& target, std::error_code error) {
  engine::Debug::LogError("save failed: cannot {} {}: {}", step, target.string(), error.message());
  return false;
}

std::optional<SaveFile::Session> SaveFile::BeginSave(const Retry& retry) {
  if (const auto error = fileOps_->CreateDirectories(folder())) {
    Fail("create the folder", folder(), error);
    return std::nullopt;
  }
  std::unique_ptr<files::FileLock> lock;
  if (const auto error = fileOps_->Lock(lockPath(), lockWait_, lock)) {
    if (error == std::errc::operation_in_progress) {
      if (retry) fileOps_->RetryWhenLockable(retry);
    } else if (error == std::errc::resource_unavailable_try_again) {
      engine::Debug::LogError(
          "save failed: another copy of the game is saving into {} and kept {} locked for over "
          "{} ms",
          folder().string(), lockPath().filename().string(), lockWait_.count());
    } else {
      Fail("lock", lockPath(), error);
    }
    return std::nullopt;
  }
  return std::optional<Session>(std::in_place, *this, std::move(lock));
}

bool SaveFile::WriteNewFile(const std::function<std::filesystem::path(int)>& name,
                            std::string_view content, std::filesystem::path& written) {
  std::unique_ptr<files::WritableFile> file;
  std::error_code error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    written = name(attempt);
    error = fileOps_->CreateNew(written, file);
    if (error != std::errc::file_exists) break;
  }
  if (error) return Fail("create", written, error);
  const auto abandon = [&](const char* step, std::error_code stepError) {
    file.reset();
    RemoveIfThere(written);
    return Fail(step, written, stepError);
  };
  if (const auto stepError = file->Write(content)) return abandon("write", stepError);
  if (const auto stepError = file->Sync()) return abandon("sync", stepError);
  if (const auto stepError = file->Close()) return abandon("close", stepError);
  return true;
}

std::vector<SaveFile::AsideCopy> SaveFile::ListAside() {
  std::vector<std::string> names;
  if (const auto error = fileOps_->List(folder(), names)) {
    engine::Debug::LogWarning("cannot list the kept-aside save files in {}: {}", folder().string(),
                              error.message());
    return {};
  }
  const std::string prefix = fileName() + std::string(kAsideSuffix);
  std::vector<AsideCopy> aside;
  for (auto& name : names) {
    if (!StartsWith(name, prefix)) continue;
    if (auto age = ParseAsideTail(std::string_view(name).substr(prefix.size()))) {
      aside.push_back({std::move(age->first), age->second, std::move(name)});
    }
  }
  std::sort(aside.begin(), aside.end(), std::greater<>());  // newest first
  return aside;
}

void SaveFile::RemoveOldAside(const std::filesystem::path& kept) {
  const auto aside = ListAside();
  for (std::size_t i = kKeptAside; i < aside.size(); ++i) {
    const auto old = folder() / aside[i].name;
    if (old == kept) continue;  // after a clock change the newest copy may sort as old
    if (const auto error = fileOps_->Remove(old)) {
      engine::Debug::LogWarning("cannot remove the old damaged save file {}: {}", old.string(),
                                error.message());
    } else {
      engine::Debug::Log("removed the old damaged save file {} (the {} newest are kept)",
                         old.string(), kKeptAside);
    }
  }
}

SaveFile::ReadOutcome SaveFile::Session::ReadCurrent(std::string& content) {
  const auto error = file_.fileOps_->ReadAll(file_.path_, content);
  if (!error) return {ReadResult::Read, {}};
  return {error == std::errc::no_such_file_or_directory ? ReadResult::NoFile : ReadResult::Failed,
          error};
}

bool SaveFile::Session::KeepAside(std::string_view bytes) {
  const auto copies = file_.ListAside();
  // A save that failed after keeping its copy tries again with the same file: one copy does,
  // and repeated failures cannot push distinct older copies out.
  std::string newest;
  if (!copies.empty() && !file_.fileOps_->ReadAll(file_.folder() / copies.front().name, newest) &&
      newest == bytes) {
    return SyncFolder();
  }
  const std::string stamp = UtcStamp(file_.now_());
  // Counted on from the newest copy of the same second, so that a new copy never takes the
  // name of a removed older one and always sorts as the newest.
  int first = 1;
  for (const auto& copy : copies) {
    if (copy.stamp == stamp) first = std::max(first, copy.n + 1);
  }
  const auto name = [&](int attempt) {
    auto aside = file_.path_;
    aside += std::string(kAsideSuffix) + stamp;
    if (first + attempt > 1) aside += "-" + std::to_string(first + attempt);
    return aside;
  };
  std::filesystem::path aside;
  // The copy must be durable before the rename that replaces the original.
  if (!file_.WriteNewFile(name, bytes, aside) || !SyncFolder()) return false;
  engine::Debug::LogWarning("save file {} could not be read in full; kept as {}",
                            file_.path_.string(), aside.string());
  file_.RemoveOldAside(aside);
  return true;
}

bool SaveFile::Session::Replace(std::string_view content) {
  const auto name = [&](int) {
    auto temp = file_.path_;
    temp += std::string(kTempSuffix) + "-" + NextTempTag();
    return temp;
  };
  std::filesystem::path temp;
  if (!file_.WriteNewFile(name, content, temp)) return false;
  if (const auto error = file_.fileOps_->Rename(temp, file_.path_)) {
    file_.RemoveIfThere(temp);
    return file_.Fail("replace the save file with", temp, error);
  }
  // The new file is in place, but it may not survive a power cut without this.
  return SyncFolder();
}

bool SaveFile::Session::SyncFolder() {
  if (const auto error = file_.fileOps_->SyncDirectory(file_.folder())) {
    return file_.Fail("sync the folder", file_.folder(), error);
  }
  return true;
}

}  // namespace qv
