// Replays a power cut after every operation of a save: only what was synced survives (file data
// after its fsync, folder entries after the folder's fsync). Every such state must load as the
// old store or the new one, and once the save has reported success, as the new one. The new
// store is what a save without a power cut writes: with another writer's save in between, the
// merge of both.
#include <gtest/gtest.h>

#include "PrefsTestSupport.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"

namespace {

using prefs_test::kSavePath;
using prefs_test::OpenStore;
using prefs_test::ReadFile;
using qv::PlayerPref;
using Entries = std::vector<PlayerPref>;

struct ReplayOptions {
  bool skipFileSync = false;
  bool skipDirectorySync = false;
  std::string damagedOldFile;  // when set, the old file on disk is these undecodable bytes
  bool otherWriter = false;    // another store saves its own key after this one has loaded
};

struct ReplayResult {
  int crashPoints = 0;
  std::vector<std::string> violations;
};

void FillOld(qv::DAVIROririvErezu& store) {
  for (int i = 0; i < 30; ++i) store.SetInt("old" + std::to_string(i), i);
}

void FillNew(qv::DAVIROririvErezu& store) {
  store.DeleteKey("old3");
  store.SetString("RedTokenName", "Ann");
  for (int i = 0; i < 50; ++i) store.SetDouble("new" + std::to_string(i), i * 0.5);
}

bool HoldsBytes(files::MemoryFileOps& disk, const std::string& bytes) {
  if (ReadFile(disk, kSavePath) == bytes) return true;
  for (const auto& name : prefs_test::AsideFiles(disk)) {
    if (ReadFile(disk, prefs_test::kFolder / name) == bytes) return true;
  }
  return false;
}

// Loads the store through `fileOps` and changes it; the other writer, if any, then saves.
std::unique_ptr<qv::DAVIROririvErezu> Prepare(const ReplayOptions& options,
                                              std::shared_ptr<files::FileOps> fileOps,
                                              std::shared_ptr<files::MemoryFileOps> disk) {
  auto store = OpenStore(std::move(fileOps));
  FillNew(*store);
  if (options.otherWriter) {
    auto other = OpenStore(disk);
    other->SetString("Other", "1");
    other->DeleteKey("old7");
    EXPECT_TRUE(other->Save());
  }
  return store;
}

ReplayResult ReplaySave(const ReplayOptions& options) {
  auto base = std::make_shared<files::MemoryFileOps>();
  if (options.damagedOldFile.empty()) {
    auto old = OpenStore(base);
    FillOld(*old);
    EXPECT_TRUE(old->Save());
  } else {
    base->PutDurableFile(kSavePath, options.damagedOldFile);
  }
  std::shared_ptr<files::MemoryFileOps> twin = base->Clone();
  auto uncut = Prepare(options, twin, twin);
  const Entries oldEntries = OpenStore(twin->Clone())->playerPrefs();
  EXPECT_TRUE(uncut->Save());
  const Entries newEntries = uncut->playerPrefs();

  ReplayResult result;
  for (int crashAfter = 0;; ++crashAfter) {
    std::shared_ptr<files::MemoryFileOps> disk = base->Clone();
    auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
    faults->SkipFileSync(options.skipFileSync);
    faults->SkipDirectorySync(options.skipDirectorySync);
    auto store = Prepare(options, faults, disk);

    faults->CrashAfter(crashAfter);
    const bool saved = store->Save();
    std::shared_ptr<files::MemoryFileOps> image = disk->PowerLossImage();
    const Entries after = OpenStore(image)->playerPrefs();
    ++result.crashPoints;

    const bool isOld = after == oldEntries;
    const bool isNew = after == newEntries;
    const auto violation = [&](const std::string& what) {
      result.violations.push_back("power cut after operation " + std::to_string(crashAfter) + ": " +
                                  what);
    };
    if (saved ? !isNew : !(isOld || isNew)) {
      violation(saved ? "acknowledged save lost" : "neither the old nor the new store");
    }
    if (!options.damagedOldFile.empty() && !isNew && !HoldsBytes(*image, options.damagedOldFile)) {
      violation("the damaged file's bytes are gone");
    }
    if (saved) break;
  }
  return result;
}

TEST(PowerLoss, EveryCrashPointLoadsTheOldOrTheNewStore) {
  const auto result = ReplaySave({});
  EXPECT_GE(result.crashPoints, 10);
  EXPECT_TRUE(result.violations.empty()) << testing::PrintToString(result.violations);
}

TEST(PowerLoss, AMergeWithAnotherWritersSaveIsAllOrNothing) {
  ReplayOptions options;
  options.otherWriter = true;
  const auto result = ReplaySave(options);
  EXPECT_GE(result.crashPoints, 10);  // mkdir, lock, read, create, write, ... fsync folder
  EXPECT_TRUE(result.violations.empty()) << testing::PrintToString(result.violations);
}

TEST(PowerLoss, DamagedOldFileSurvivesEveryCrashPoint) {
  ReplayOptions options;
  options.damagedOldFile = "not a save file\n";
  const auto result = ReplaySave(options);
  EXPECT_TRUE(result.violations.empty()) << testing::PrintToString(result.violations);
}

// The replay must notice a save routine that forgets either sync.
TEST(PowerLoss, ASaveWithoutTheFileSyncIsCaught) {
  ReplayOptions options;
  options.skipFileSync = true;
  const auto result = ReplaySave(options);
  EXPECT_FALSE(result.violations.empty());
}

TEST(PowerLoss, ASaveWithoutTheFolderSyncIsCaught) {
  ReplayOptions options;
  options.skipDirectorySync = true;
  const auto result = ReplaySave(options);
  EXPECT_FALSE(result.violations.empty());
}

}  // namespace
