/*
 * Reads the save file and the match records from disk into a MemoryFileOps and hands that to
 * QVPrefs as its file operations. A missing save file is skipped and an unreadable file is logged,
 * so neither stops the run; only a refused hand-over returns false.
 */
#include "app/ReadOnlySave.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/record/RecordFolder.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/QVPrefs.h"

namespace app {

bool UseSaveFileReadOnly(const std::filesystem::path& folder) {
  std::filesystem::path path = folder / qv::QVPrefs::fileName;
  // += extends the file name itself, where / would add a further path element.
  path += ".QVSF";
  auto copy = std::make_shared<files::MemoryFileOps>();
  copy->CreateDirectories(folder);
  files::PosixFileOps disk;
  const auto copyFile = [&](const std::filesystem::path& file) {
    std::string content;
    if (const std::error_code error = disk.ReadAll(file, content)) {
      engine::Debug::LogWarning("cannot read {} ({}); running without it", file.string(),
                                error.message());
    } else {
      copy->PutDurableFile(file, std::move(content));
    }
  };
  if (disk.Exists(path)) copyFile(path);
  // The match records too, so that the start panel offers an unfinished match as it would.
  const std::filesystem::path matches = game::record::RecordFolder::In(folder);
  std::vector<std::string> names;
  // As with ReadAll, a true result is an error; the copy then gets no records folder.
  if (!disk.List(matches, names)) {
    copy->CreateDirectories(matches);
    for (const std::string& name : names) copyFile(matches / name);
  }
  if (!qv::QVPrefs::UseFileOps(std::move(copy))) {
    engine::Debug::LogError("the preference store was opened before it could be made read-only");
    return false;
  }
  return true;
}

}  // namespace app
