/*
 * Sends file operations through one gate, State::Run, which counts each one, lets it reach the
 * wrapped layer or replaces it with an error, and logs the outcome. The layer and the files it
 * opens share one State, so writes, syncs and closes continue the same count as renames and folder
 * syncs. Tests arm a fault first, run the code under test, then read the log.
 */
#include "platform/files/FaultInjectingFileOps.h"

#include <functional>
#include <limits>

namespace files {

// Held by shared pointer, so a file that outlives the layer can still count and log.
struct FaultInjectingFileOps::State {
  std::vector<Record> log;
  long counted = 0;  // operations since the last FailOperation / CrashAfter
  long failAt = 0;   // 0: no injected failure
  bool failPersistent = false;
  std::error_code failWith;  // empty: the kind's typical error
  long crashAt = std::numeric_limits<long>::max();
  bool skipFileSync = false;
  bool skipDirectorySync = false;

  // Counts the operation, then runs it unless a fault is due, and logs the outcome.
  std::error_code Run(FileOp op, const std::filesystem::path& path,
                      const std::function<std::error_code()>& perform) {
    // Counting comes first, which makes positions 1-based: after FailOperation(2, false) the first
    // operation runs, the second fails and the third runs.
    ++counted;
    std::error_code result;
    // Tested before the chosen failure, so a crash wins when both are due. CrashAfter(3) lets
    // three operations run; the fourth and later ones get an input/output error.
    if (counted > crashAt) {
      result = std::make_error_code(std::errc::io_error);
    } else if (failAt != 0 && (counted == failAt || (failPersistent && counted > failAt))) {
      // An error_code of value 0 tests false, so the default argument selects the kind's own
      // error. The wrapped layer is not called at all, so an injected failure leaves nothing half
      // done there.
      result = failWith ? failWith : InjectedError(op);
    } else {
      result = perform();
    }
    // Refused operations are logged too; an entry does not mean that the wrapped layer was
    // reached.
    log.push_back({op, path.string(), result});
    return result;
  }
};

const char* FileOpName(FileOp op) {
  switch (op) {
    case FileOp::ReadAll:
      return "read";
    case FileOp::CreateDirectories:
      return "mkdir";
    case FileOp::Create:
      return "create";
    case FileOp::Write:
      return "write";
    case FileOp::Sync:
      return "fsync";
    case FileOp::Close:
      return "close";
    case FileOp::Rename:
      return "rename";
    case FileOp::SyncDirectory:
      return "fsync folder";
    case FileOp::Remove:
      return "remove";
    case FileOp::List:
      return "list";
    case FileOp::Lock:
      return "lock";
  }
  // Reached only by a value outside the enum. With no default label, compilers can warn when a new
  // FileOp lacks a name.
  return "?";
}

std::error_code FaultInjectingFileOps::InjectedError(FileOp op) {
  switch (op) {
    case FileOp::Write:
    case FileOp::CreateDirectories:
      return std::make_error_code(std::errc::no_space_on_device);
    case FileOp::Create:
    case FileOp::Rename:
    case FileOp::Remove:
    case FileOp::List:
      return std::make_error_code(std::errc::permission_denied);
    case FileOp::Lock:
      return std::make_error_code(std::errc::resource_unavailable_try_again);
    case FileOp::ReadAll:
    case FileOp::Sync:
    case FileOp::Close:
    case FileOp::SyncDirectory:
      break;
  }
  return std::make_error_code(std::errc::io_error);
}

// Wraps an opened file so that its operations pass through the shared gate under the path it was
// created with.
class FaultInjectingFileOps::File final : public WritableFile {
 public:
  File(std::unique_ptr<WritableFile> inner, std::shared_ptr<State> state, std::string path)
      : inner_(std::move(inner)), state_(std::move(state)), path_(std::move(path)) {}

  std::error_code Write(std::string_view data) override {
    return state_->Run(FileOp::Write, path_, [&] { return inner_->Write(data); });
  }
  std::error_code Sync() override {
    // The skip is decided inside the gated call, so a skipped sync is still counted and logged,
    // and a due fault still overrides it.
    return state_->Run(FileOp::Sync, path_,
                       [&] { return state_->skipFileSync ? std::error_code{} : inner_->Sync(); });
  }
  std::error_code Close() override {
    // When a fault replaces the close, the inner file stays open until this object is destroyed.
    return state_->Run(FileOp::Close, path_, [&] { return inner_->Close(); });
  }

 private:
  std::unique_ptr<WritableFile> inner_;
  std::shared_ptr<State> state_;
  std::string path_;
};

FaultInjectingFileOps::FaultInjectingFileOps(std::shared_ptr<FileOps> inner)
    : inner_(std::move(inner)), state_(std::make_shared<State>()) {}

void FaultInjectingFileOps::FailOperation(int n, bool persistent, std::error_code error) {
  // The counter also serves CrashAfter, so a crash point already set is measured from here as
  // well.
  state_->counted = 0;
  state_->failAt = n;
  state_->failPersistent = persistent;
  state_->failWith = error;
}

void FaultInjectingFileOps::CrashAfter(int n) {
  state_->counted = 0;
  state_->crashAt = n;
}

// Leaves the sync-skipping switches, the log and the count as they are.
void FaultInjectingFileOps::ClearFaults() {
  state_->failAt = 0;
  state_->failPersistent = false;
  state_->failWith = {};
  state_->crashAt = std::numeric_limits<long>::max();
}

void FaultInjectingFileOps::SkipFileSync(bool skip) {
  state_->skipFileSync = skip;
}
void FaultInjectingFileOps::SkipDirectorySync(bool skip) {
  state_->skipDirectorySync = skip;
}

// Refers to the live log, which later operations extend; copy it to keep a snapshot.
const std::vector<FaultInjectingFileOps::Record>& FaultInjectingFileOps::log() const {
  return state_->log;
}
void FaultInjectingFileOps::ClearLog() {
  state_->log.clear();
}

bool FaultInjectingFileOps::Exists(const std::filesystem::path& path) {
  // Strictly less, because after CrashAfter(3) the machine is off once three operations are
  // counted, before a fourth is tried. From then on every name looks absent.
  return state_->counted < state_->crashAt && inner_->Exists(path);
}

std::error_code FaultInjectingFileOps::ReadAll(const std::filesystem::path& path,
                                               std::string& content) {
  return state_->Run(FileOp::ReadAll, path, [&] { return inner_->ReadAll(path, content); });
}

std::error_code FaultInjectingFileOps::CreateDirectories(const std::filesystem::path& path) {
  return state_->Run(FileOp::CreateDirectories, path,
                     [&] { return inner_->CreateDirectories(path); });
}

std::error_code FaultInjectingFileOps::CreateNew(const std::filesystem::path& path,
                                                 std::unique_ptr<WritableFile>& file) {
  return state_->Run(FileOp::Create, path, [&] {
    std::unique_ptr<WritableFile> inner;
    const std::error_code error = inner_->CreateNew(path, inner);
    // The caller's pointer is set only on success, and to the wrapper, so that later writes cannot
    // bypass the count.
    if (!error) file = std::make_unique<File>(std::move(inner), state_, path.string());
    return error;
  });
}

std::error_code FaultInjectingFileOps::Rename(const std::filesystem::path& from,
                                              const std::filesystem::path& to) {
  // Only the source name reaches the log.
  return state_->Run(FileOp::Rename, from, [&] { return inner_->Rename(from, to); });
}

std::error_code FaultInjectingFileOps::SyncDirectory(const std::filesystem::path& path) {
  return state_->Run(FileOp::SyncDirectory, path, [&] {
    return state_->skipDirectorySync ? std::error_code{} : inner_->SyncDirectory(path);
  });
}

std::error_code FaultInjectingFileOps::Remove(const std::filesystem::path& path) {
  return state_->Run(FileOp::Remove, path, [&] { return inner_->Remove(path); });
}

std::error_code FaultInjectingFileOps::List(const std::filesystem::path& folder,
                                            std::vector<std::string>& names) {
  return state_->Run(FileOp::List, folder, [&] { return inner_->List(folder, names); });
}

std::error_code FaultInjectingFileOps::Lock(const std::filesystem::path& path,
                                            std::chrono::milliseconds wait,
                                            std::unique_ptr<FileLock>& lock) {
  return state_->Run(FileOp::Lock, path, [&] { return inner_->Lock(path, wait, lock); });
}

// Passed straight on, neither counted nor logged, so armed faults do not affect it.
void FaultInjectingFileOps::RetryWhenLockable(std::shared_ptr<const std::function<void()>> retry) {
  inner_->RetryWhenLockable(std::move(retry));
}

}  // namespace files
