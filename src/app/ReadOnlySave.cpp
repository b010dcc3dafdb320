/*
 * Points the preference store at in-memory file operations that already hold the save file's
 * content, so it loads as usual while its writes stay in memory.
 */
#include "app/ReadOnlySave.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/QVPrefs.h"

namespace app {

bool UseSaveFileReadOnly(const std::filesystem::path& folder) {
  std::filesystem::path path = folder / qv::QVPrefs::fileName;
  // += extends the file name itself, where / would add another path element.
  path += ".QVSF";
  auto copy = std::make_shared<files::MemoryFileOps>();
  copy->CreateDirectories(folder);
  files::PosixFileOps disk;
  // A missing file is not an error: the copy then holds only the folder and the store starts
  // empty.
  if (disk.Exists(path)) {
    std::string content;
    if (const std::error_code error = disk.ReadAll(path, content)) {
      engine::Debug::LogWarning("cannot read the save file {} ({}); running on an empty store",
                                path.string(), error.message());
    } else {
      copy->PutDurableFile(path, std::move(content));
    }
  }
  if (!qv::QVPrefs::UseFileOps(std::move(copy))) {
    engine::Debug::LogError("the preference store was opened before it could be made read-only");
    return false;
  }
  return true;
}

}  // namespace app
