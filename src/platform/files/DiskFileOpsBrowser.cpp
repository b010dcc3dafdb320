#include <emscripten/emscripten.h>

#include "platform/files/DiskFileOps.h"
#include "platform/files/PosixFileOps.h"

namespace files {
namespace {

// Hands the save folder to the page's writer (BrowserSaveFolder.js), which copies it to the
// browser's storage after the frame and tells the game's other tabs.
EM_JS(void, FlushSaveFolder, (const char* folder),
      { Module.ludoSaveFolder.flush(UTF8ToString(folder)); });

// The POSIX calls on the page's file system; a folder made durable is written back to the
// browser's storage, which is the last step of every save.
class BrowserFileOps final : public FileOps {
 public:
  bool Exists(const std::filesystem::path& path) override { return disk_.Exists(path); }
  std::error_code ReadAll(const std::filesystem::path& path, std::string& content) override {
    return disk_.ReadAll(path, content);
  }
  std::error_code CreateDirectories(const std::filesystem::path& path) override {
    return disk_.CreateDirectories(path);
  }
  std::error_code CreateNew(const std::filesystem::path& path,
                            std::unique_ptr<WritableFile>& file) override {
    return disk_.CreateNew(path, file);
  }
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    return disk_.Rename(from, to);
  }
  std::error_code SyncDirectory(const std::filesystem::path& path) override {
    const std::error_code error = disk_.SyncDirectory(path);
    if (!error) FlushSaveFolder(path.c_str());
    return error;
  }
  std::error_code Remove(const std::filesystem::path& path) override { return disk_.Remove(path); }
  std::error_code List(const std::filesystem::path& folder,
                       std::vector<std::string>& names) override {
    return disk_.List(folder, names);
  }
  std::error_code Lock(const std::filesystem::path& path, std::chrono::milliseconds wait,
                       std::unique_ptr<FileLock>& lock) override {
    return disk_.Lock(path, wait, lock);
  }

 private:
  PosixFileOps disk_;
};

}  // namespace

std::shared_ptr<FileOps> MakeDiskFileOps() {
  return std::make_shared<BrowserFileOps>();
}

}  // namespace files
