// Several writers of one save folder: the save lock, the merge of each writer's own changes,
// exclusive temporary files, and the copies kept of damaged files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "PrefsTestSupport.h"
#include "engine/log/Log.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/AdvanceEncryptionSystem.h"

namespace {

using prefs_test::kFolder;
using prefs_test::kSavePath;
using prefs_test::OpenStore;
using prefs_test::ReadFile;
using qv::DAVIROririvErezu;
using qv::PlayerPref;
using Entries = std::vector<PlayerPref>;

// Two stores opened on one memory disk after the same seed, so both begin with Shared = 0 and Old
// = 1 in memory. Each then works from its own view until it saves. The disk is made by its member
// initializer, which runs before the constructor's body opens the stores.
class TwoWriters : public testing::Test {
 protected:
  TwoWriters() {
    auto seed = OpenStore(disk);
    seed->SetString("Shared", "0");
    seed->SetString("Old", "1");
    EXPECT_TRUE(seed->Save());
    a = OpenStore(disk);
    b = OpenStore(disk);
  }
  // A newly opened store reads the file itself, so the result does not depend on what a or b hold
  // in memory.
  Entries OnDisk() { return OpenStore(disk)->playerPrefs(); }

  std::shared_ptr<files::MemoryFileOps> disk = std::make_shared<files::MemoryFileOps>();
  std::unique_ptr<DAVIROririvErezu> a;
  std::unique_ptr<DAVIROririvErezu> b;
};

TEST_F(TwoWriters, EachSaveAppliesOnlyItsOwnChanges) {
  a->SetString("A", "a1");
  ASSERT_TRUE(a->Save());
  b->SetString("B", "b1");
  b->DeleteKey("Old");
  // b was opened before A was written, so this save has to start from the file as it is now:
  // Shared, Old, A. Removing Old and adding B gives Shared, A, B. The comparison includes the
  // order: new keys go to the end, and a changed key keeps its place.
  ASSERT_TRUE(b->Save());
  EXPECT_EQ(OnDisk(), (Entries{{"Shared", "0"}, {"A", "a1"}, {"B", "b1"}}));
  EXPECT_EQ(b->playerPrefs(), OnDisk()) << "after a save the store holds what the file holds";

  a->SetString("Shared", "from a");
  ASSERT_TRUE(a->Save());
  EXPECT_EQ(OnDisk(), (Entries{{"Shared", "from a"}, {"A", "a1"}, {"B", "b1"}}))
      << "a's older view of Old and B is not written back";
  b->SetString("Shared", "from b");
  ASSERT_TRUE(b->Save());
  EXPECT_EQ(OpenStore(disk)->GetString("Shared", ""), "from b") << "the last writer of a key wins";
}

TEST_F(TwoWriters, ADeleteWinsOverTheOtherWritersValueAndDeleteAllClearsEverything) {
  b->SetString("Shared", "b");
  ASSERT_TRUE(b->Save());
  // a still has the value 0 for Shared while the file holds b's newer one; the delete goes by key
  // and does not compare values.
  a->DeleteKey("Shared");
  a->SetString("A", "1");
  ASSERT_TRUE(a->Save());
  EXPECT_EQ(OnDisk(), (Entries{{"Old", "1"}, {"A", "1"}}));

  b->SetString("B", "1");
  ASSERT_TRUE(b->Save());
  // The file holds Old, A, B here. The delete gives up A's place, so the set that follows puts it
  // behind B, and New comes after it.
  a->DeleteKey("A");
  a->SetString("A", "again");  // a set after a delete is a set
  a->SetString("New", "n");
  ASSERT_TRUE(a->Save());
  EXPECT_EQ(OnDisk(), (Entries{{"Old", "1"}, {"B", "1"}, {"A", "again"}, {"New", "n"}}))
      << "a key deleted and set again goes last, as it does in memory";

  // DeleteAll reaches the file without a call to Save. It also takes New, which a wrote after b's
  // last save.
  ASSERT_TRUE(b->DeleteAll());
  EXPECT_EQ(OnDisk(), Entries{}) << "including the keys b never saw";
  a->SetString("After", "1");
  // a still had four entries in memory, but none was changed since its last save, so After is all
  // that it writes.
  ASSERT_TRUE(a->Save());
  EXPECT_EQ(OnDisk(), (Entries{{"After", "1"}}));
}

TEST_F(TwoWriters, ASecondWriterWaitsThenFailsWhileTheLockIsHeld) {
  std::unique_ptr<files::FileLock> held;
  // Lock returns an error code, so false means that the lock was obtained. It is held until the
  // FileLock object is destroyed.
  ASSERT_FALSE(disk->Lock("/data/GameData.QVSF.lock", std::chrono::milliseconds(0), held));
  const std::string before = ReadFile(*disk, kSavePath);
  a->SetString("A", "1");
  engine::LogCapture log;
  EXPECT_FALSE(a->Save());
  EXPECT_TRUE(log.Contains(spdlog::level::err, "another copy of the game is saving"));
  EXPECT_EQ(ReadFile(*disk, kSavePath), before);
  held.reset();
  // The refused save kept its pending change, so A is written now without being set again.
  ASSERT_TRUE(a->Save());
  EXPECT_EQ(OpenStore(disk)->GetString("A", ""), "1");
}

// The real lock: flock on the lock file, waited for up to the store's lock wait.
TEST(SaveLock, BoundedWaitOnTheRealFileSystem) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  auto disk = std::make_shared<files::PosixFileOps>();
  // The last option is the time a save waits for the lock, 100 ms, which is the lower bound
  // measured below.
  auto store = std::make_unique<DAVIROririvErezu>(
      "GameData",
      DAVIROririvErezu::Options{folder, disk, prefs_test::TestCipher(),
                                std::chrono::system_clock::now, std::chrono::milliseconds(100)});
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Save());
  std::unique_ptr<files::FileLock> held;
  ASSERT_FALSE(disk->Lock(folder / "GameData.QVSF.lock", std::chrono::milliseconds(0), held));
  std::unique_ptr<files::FileLock> second;
  // flock belongs to the open file description, not to the process, so a second open of the same
  // lock file is refused even here.
  EXPECT_EQ(disk->Lock(folder / "GameData.QVSF.lock", std::chrono::milliseconds(20), second),
            std::errc::resource_unavailable_try_again)
      << "two locks of one process exclude each other too";
  store->SetInt("a", 2);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store->Save());
  // Just the lower bound is checked, as a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  held.reset();
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(prefs_test::OpenStore(disk, folder)->GetInt("a", 0), 2);
}

// The path of the temporary file that the save after `log`'s one will try first.
std::filesystem::path NextTempPath(const files::FaultInjectingFileOps& log) {
  // A temporary name ends in a dash and a counter, so one ending in -7 gives the same name with
  // -8. The first creation found is used, so the log must cover a single save; after two, the
  // result would be a name already used. An empty path means that no temporary file was created.
  for (const auto& record : log.log()) {
    if (record.op != files::FileOp::Create || record.path.find(".tmp-") == std::string::npos) {
      continue;
    }
    const auto dash = record.path.rfind('-');
    return record.path.substr(0, dash + 1) +
           std::to_string(std::stoi(record.path.substr(dash + 1)) + 1);
  }
  return {};
}

TEST(TemporaryFile, APlantedLinkIsNeverFollowed) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  const auto outside = temp.path() / "outside.txt";
  { std::ofstream(outside) << "precious"; }
  auto faults =
      std::make_shared<files::FaultInjectingFileOps>(std::make_shared<files::PosixFileOps>());
  auto store = OpenStore(faults, folder);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Save());
  const auto planted = NextTempPath(*faults);
  ASSERT_FALSE(planted.empty());
  // The link takes the exact name that the next save tries first. Creation has to be exclusive: it
  // then fails with file_exists on the link, where a plain open for writing would follow it and
  // overwrite the file outside.
  std::filesystem::create_symlink(outside, planted);
  std::filesystem::create_symlink(outside, folder / "GameData.QVSF.tmp");  // the old fixed name

  // Emptying the log leaves just the second save's operations for the search below.
  faults->ClearLog();
  store->SetInt("a", 2);
  ASSERT_TRUE(store->Save());
  bool refused = false;
  for (const auto& record : faults->log()) {
    refused =
        refused || (record.path == planted.string() && record.result == std::errc::file_exists);
  }
  EXPECT_TRUE(refused) << "the save met the link and took another name";
  EXPECT_EQ(ReadFile(*faults, outside), "precious");
  EXPECT_EQ(OpenStore(faults, folder)->GetInt("a", 0), 2);

  // The next load removes the links (not what they point to): no save was running.
  EXPECT_EQ(prefs_test::TempFiles(*faults, folder), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(*faults, outside), "precious");
}

TEST(TemporaryFile, ALoadLeavesTheTemporaryFileOfARunningSave) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile("/data/GameData.QVSF.tmp-0000abcd-7", "another writer's save");
  {
    std::unique_ptr<files::FileLock> writer;  // that writer is still saving
    // The held lock is what marks the temporary file as in use. With the lock free, the same name
    // counts as left over, and the load after this block removes it.
    ASSERT_FALSE(disk->Lock("/data/GameData.QVSF.lock", std::chrono::milliseconds(0), writer));
    OpenStore(disk);
    EXPECT_EQ(prefs_test::TempFiles(*disk),
              std::vector<std::string>{"GameData.QVSF.tmp-0000abcd-7"});
  }
  // This name shares the prefix .tmp but lacks the dash that follows it in a temporary file's
  // name, so the load must leave it.
  disk->PutDurableFile("/data/GameData.QVSF.tmpl", "not ours");
  OpenStore(disk);
  EXPECT_EQ(prefs_test::TempFiles(*disk), std::vector<std::string>{"GameData.QVSF.tmpl"});
}

// A clock that stands still: every copy aside gets the same stamp.
std::chrono::system_clock::time_point Noon() {
  // sys_days counts in UTC, so the stamp is 20261223T120000Z in any time zone.
  return std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours(12);
}

// Takes the cipher as a parameter so that a run can open the file with a key that does not fit it.
std::unique_ptr<DAVIROririvErezu> OpenAt(std::shared_ptr<files::FileOps> disk,
                                         const qv::SaveCipher& cipher) {
  return std::make_unique<DAVIROririvErezu>(
      "GameData", DAVIROririvErezu::Options{kFolder, std::move(disk), cipher, Noon});
}

// Run 1 with another key sees the file as damaged and keeps it aside; run 2 with the usual key
// sees run 1's file as damaged and keeps that aside too, in the same second.
TEST(KeptAside, TwoDamagedLoadsInARowKeepBothFiles) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  const auto usual = prefs_test::TestCipher();
  const auto other =
      qv::SaveCipher::FromTexts("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0000000000000000").value();
  auto first = OpenAt(disk, usual);
  first->SetInt("Coins", 500);
  ASSERT_TRUE(first->Save());
  const std::string firstBytes = ReadFile(*disk, kSavePath);

  for (const auto* cipher : {&other, &usual}) {
    auto run = OpenAt(disk, *cipher);
    EXPECT_EQ(run->loadResult(), DAVIROririvErezu::LoadResult::Damaged);
    // The damaged load leaves the store empty, so the file that replaces the old one holds just
    // Run. That lets the check at the end tell run 1's file from the first, which held Coins.
    run->SetInt("Run", cipher == &other ? 1 : 2);
    ASSERT_TRUE(run->Save());
  }
  EXPECT_EQ(prefs_test::AsideFiles(*disk),
            (std::vector<std::string>{"GameData.QVSF.bad-20261223T120000Z",
                                      "GameData.QVSF.bad-20261223T120000Z-2"}));
  const std::string firstAside = ReadFile(*disk, "/data/GameData.QVSF.bad-20261223T120000Z");
  EXPECT_EQ(firstAside, firstBytes);
  // Run 1's key opens the second copy, which proves that the copy is run 1's file unchanged. The
  // shared stamp gave it the suffix -2 instead of overwriting the first copy.
  EXPECT_EQ(qv::AdvanceEncryptionSystem::AESDecryption(
                ReadFile(*disk, "/data/GameData.QVSF.bad-20261223T120000Z-2"), other),
            R"({"playerPrefs":[{"key":"Run","value":"1"}]})");
}

TEST(KeptAside, OnlyTheFiveNewestCopiesStay) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  // The first of these has a valid stamp, so it counts as the oldest copy and is pushed out. The
  // other two have no stamp and are neither counted nor removed.
  disk->PutDurableFile("/data/GameData.QVSF.bad-20250101T000000Z", "older");
  disk->PutDurableFile("/data/GameData.QVSF.bad-notastamp", "someone else's");
  disk->PutDurableFile("/data/GameData.QVSF.bad", "an earlier version's");
  // Run 1 gets the bare stamp and run 2 the suffix -2, up to -11 for the last. The counter goes on
  // although earlier names have been freed by then. Eleven runs reach two digits, where text order
  // would put -10 before -7, so the counters must be compared as numbers.
  for (int run = 1; run <= 11; ++run) {
    disk->PutDurableFile(kSavePath, "damaged " + std::to_string(run));
    auto store = OpenAt(disk, prefs_test::TestCipher());
    ASSERT_TRUE(store->Save());
  }
  // The stamps tie, so the counter orders them: -7 to -11 are the newest, not -2 to -6.
  EXPECT_EQ(prefs_test::AsideFiles(*disk),
            (std::vector<std::string>{
                "GameData.QVSF.bad-20261223T120000Z-10", "GameData.QVSF.bad-20261223T120000Z-11",
                "GameData.QVSF.bad-20261223T120000Z-7", "GameData.QVSF.bad-20261223T120000Z-8",
                "GameData.QVSF.bad-20261223T120000Z-9", "GameData.QVSF.bad-notastamp"}));
  EXPECT_EQ(ReadFile(*disk, "/data/GameData.QVSF.bad-20261223T120000Z-11"), "damaged 11");
  EXPECT_EQ(ReadFile(*disk, "/data/GameData.QVSF.bad"), "an earlier version's");
}

// Saves that fail after keeping their copy retry with the same file: they add no second copy,
// so they cannot push the distinct older ones out.
TEST(KeptAside, FailedSavesOfOneFileKeepOneCopy) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  // Four older copies and one of the current file make five, the most that are kept. A second copy
  // of the same file would push out the one of 20250101.
  for (int day = 1; day <= 4; ++day) {
    disk->PutDurableFile("/data/GameData.QVSF.bad-2025010" + std::to_string(day) + "T000000Z",
                         "older " + std::to_string(day));
  }
  disk->PutDurableFile(kSavePath, "damaged now");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  auto store = OpenAt(faults, prefs_test::TestCipher());
  for (int attempt = 0; attempt < 6; ++attempt) {
    // A dry run on a copy finds the rename that would replace the file; that one fails.
    auto dry = std::make_shared<files::FaultInjectingFileOps>(disk->Clone());
    auto dryStore = OpenAt(dry, prefs_test::TestCipher());
    // Drops what opening the store logged, so that positions in the log count from the save's
    // first operation.
    dry->ClearLog();
    ASSERT_TRUE(dryStore->Save());
    // Operations are numbered from 1 and the log is indexed from 0, hence n - 1. The search has no
    // end check and relies on the successful save having logged a rename. It is repeated each
    // round because the copy left by the first failed save can change the number of steps before
    // it.
    int n = 1;
    while (dry->log()[static_cast<std::size_t>(n - 1)].op != files::FileOp::Rename) ++n;
    // Cleared just before the save, as the dry log was, so n means the same step in both.
    faults->ClearLog();
    faults->FailOperation(n, false);
    EXPECT_FALSE(store->Save());
  }
  faults->ClearFaults();
  // The same store saves once the faults are gone, and its six failed attempts have left a single
  // copy beside the four older ones.
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(prefs_test::AsideFiles(*disk),
            (std::vector<std::string>{
                "GameData.QVSF.bad-20250101T000000Z", "GameData.QVSF.bad-20250102T000000Z",
                "GameData.QVSF.bad-20250103T000000Z", "GameData.QVSF.bad-20250104T000000Z",
                "GameData.QVSF.bad-20261223T120000Z"}));
}

}  // namespace
