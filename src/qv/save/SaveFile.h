#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/FileOps.h"

namespace qv {

// The save file on disk: read at start, replaced atomically on every write. A crash or power
// cut during a write leaves the old file or the new one, never a torn one.
class SaveFile {
 public:
  enum class ReadResult { NoFile, Read, Failed };

  SaveFile(std::filesystem::path path, std::shared_ptr<files::FileOps> fileOps);

  // Reads the whole file, and removes a temporary file left behind by an interrupted write.
  ReadResult Read(std::string& content);
  // The file on disk cannot be decoded: move it aside to asidePath() before the next write
  // replaces it.
  void KeepAsideBeforeNextWrite() { keepAside_ = true; }
  // Writes a temporary file in the same folder, syncs it, renames it over the file and syncs
  // the folder. False (with the error logged) when any step fails; a failed sync is never
  // retried.
  bool Write(std::string_view content);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path tempPath() const;
  std::filesystem::path asidePath() const;

 private:
  bool MoveAside();
  bool Fail(const char* step, const std::filesystem::path& target, std::error_code error);
  void RemoveTemp();

  std::filesystem::path path_;
  std::shared_ptr<files::FileOps> fileOps_;
  bool keepAside_ = false;
};

}  // namespace qv
