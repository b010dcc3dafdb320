#include "qv/save/SaveFile.h"

#include "engine/log/Log.h"

namespace qv {

SaveFile::SaveFile(std::filesystem::path path, std::shared_ptr<files::FileOps> fileOps)
    : path_(path.has_parent_path() ? std::move(path) : "." / path), fileOps_(std::move(fileOps)) {}

std::filesystem::path SaveFile::tempPath() const {
  auto temp = path_;
  temp += ".tmp";
  return temp;
}

std::filesystem::path SaveFile::asidePath() const {
  auto aside = path_;
  aside += ".bad";
  return aside;
}

SaveFile::ReadResult SaveFile::Read(std::string& content) {
  if (fileOps_->Exists(tempPath())) RemoveTemp();
  if (!fileOps_->Exists(path_)) return ReadResult::NoFile;
  return fileOps_->ReadAll(path_, content) ? ReadResult::Failed : ReadResult::Read;
}

bool SaveFile::Fail(const char* step, const std::filesystem::path& target, std::error_code error) {
  engine::Debug::LogError("save failed: cannot {} {}: {}", step, target.string(), error.message());
  return false;
}

void SaveFile::RemoveTemp() {
  if (const auto error = fileOps_->Remove(tempPath());
      error && error != std::errc::no_such_file_or_directory) {
    engine::Debug::LogWarning("cannot remove {}: {}", tempPath().string(), error.message());
  }
}

bool SaveFile::MoveAside() {
  const auto error = fileOps_->Rename(path_, asidePath());
  if (error && error != std::errc::no_such_file_or_directory) {
    return Fail("move the unreadable save file aside to", asidePath(), error);
  }
  if (!error) {
    engine::Debug::LogWarning("save file {} could not be read; kept as {}", path_.string(),
                              asidePath().string());
  }
  keepAside_ = false;
  return true;
}

bool SaveFile::Write(std::string_view content) {
  const auto folder = path_.parent_path();
  if (const auto error = fileOps_->CreateDirectories(folder)) {
    return Fail("create the folder", folder, error);
  }
  if (keepAside_ && !MoveAside()) return false;

  std::unique_ptr<files::WritableFile> file;
  if (const auto error = fileOps_->OpenForWrite(tempPath(), file)) {
    return Fail("create", tempPath(), error);
  }
  const auto abandon = [&](const char* step, std::error_code error) {
    file.reset();
    RemoveTemp();
    return Fail(step, tempPath(), error);
  };
  if (const auto error = file->Write(content)) return abandon("write", error);
  if (const auto error = file->Sync()) return abandon("sync", error);
  if (const auto error = file->Close()) return abandon("close", error);
  if (const auto error = fileOps_->Rename(tempPath(), path_)) {
    RemoveTemp();
    return Fail("replace the save file with", tempPath(), error);
  }
  // The new file is in place, but it may not survive a power cut without this.
  if (const auto error = fileOps_->SyncDirectory(folder))
    return Fail("sync the folder", folder, error);
  return true;
}

}  // namespace qv
