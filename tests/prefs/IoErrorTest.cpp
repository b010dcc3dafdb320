// Fails operation N of a save (the lock, the read of the current file and the write steps),
// for N = 1, 2, ... until the save gets through, once and persistently, on the in-memory and
// on the real file system.
#include <gtest/gtest.h>

#include <functional>

#include "PrefsTestSupport.h"
#include "engine/log/Log.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/PosixFileOps.h"

namespace {

using files::FileOp;
using prefs_test::OpenStore;
using prefs_test::ReadFile;
using Record = files::FaultInjectingFileOps::Record;

// A named way to make a file layer. The factory runs inside the test, so each parameter
// combination starts with its own layer.
struct Disk {
  const char* name;
  std::function<std::shared_ptr<files::FileOps>()> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Disk's namespace;
// otherwise a failing parameter is printed as raw bytes.
void PrintTo(const Disk& disk, std::ostream* out) {
  *out << disk.name;
}

class IoErrors : public testing::TestWithParam<std::tuple<Disk, bool>> {};

// A record's result is an error code, true when the operation failed. The pointer leads into the
// given log, so use it before that log is cleared or grows.
const Record* FirstFailure(const std::vector<Record>& log) {
  for (const auto& record : log) {
    if (record.result) return &record;
  }
  return nullptr;
}

// Each round writes a known old file, fails operation n of the next save, checks disk and memory,
// then clears the fault and saves again with the same store. The rounds share one disk, so each
// also starts from what the previous one left.
TEST_P(IoErrors, FailedSaveReportsKeepsTheOldFileAndTheNextSaveWritesAll) {
  const auto& [disk, persistent] = GetParam();
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  const auto inner = disk.make();
  auto savePath = folder / "GameData.QVSF";

  std::vector<FileOp> failedOps;
  // The bound only stops a runaway loop. A save here has nine operations, so rounds 1 to 9 fail
  // and round 10 gets through and breaks out.
  for (int n = 1; n < 50; ++n) {
    SCOPED_TRACE("failing operation " + std::to_string(n));
    auto faults = std::make_shared<files::FaultInjectingFileOps>(inner);
    {
      auto old = OpenStore(faults, folder);
      old->DeleteAll();  // a known old file
      // Using n as the value makes the old file differ from round to round, so a leftover of an
      // earlier round cannot pass for it.
      old->SetInt("CurrentDay", n);
      ASSERT_TRUE(old->Save());
    }
    const std::string oldBytes = ReadFile(*inner, savePath);
    auto store = OpenStore(faults, folder);
    for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
    const auto wanted = store->playerPrefs();

    // Drops the records of the set-up saves and the load, so that the log checked below belongs to
    // this save alone.
    faults->ClearLog();
    faults->FailOperation(n, persistent);
    engine::LogCapture log;
    const bool saved = store->Save();
    const Record* failure = FirstFailure(faults->log());
    if (saved) {
      EXPECT_EQ(failure, nullptr) << "a save that met a fault reported success";
      EXPECT_GE(n, 10);
      break;
    }
    ASSERT_NE(failure, nullptr);
    failedOps.push_back(failure->op);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "save failed")) << FileOpName(failure->op);
    // A failed save must not lose or alter the entries in memory, because the retry below writes
    // them.
    EXPECT_EQ(store->playerPrefs(), wanted);

    if (failure->op == FileOp::SyncDirectory) {
      // The new file is in place already; only its durability is in doubt.
      EXPECT_EQ(OpenStore(inner, folder)->playerPrefs(), wanted);
    } else {
      EXPECT_EQ(ReadFile(*inner, savePath), oldBytes) << FileOpName(failure->op);
    }
    // A failed sync is never followed by the rename as if the data were safe.
    bool afterFailedSync = false;
    for (const auto& record : faults->log()) {
      if (afterFailedSync) {
        EXPECT_NE(record.op, FileOp::Rename);
        // A second sync is ruled out too: after a failed fsync a later one can succeed although
        // the data never reached the disk.
        EXPECT_NE(record.op, FileOp::Sync);
      }
      // Updated after the checks, so the failed sync itself does not count as a repeated one.
      afterFailedSync = afterFailedSync || (record.op == FileOp::Sync && record.result);
    }

    // Needed for the persistent case, where every later operation would go on failing.
    faults->ClearFaults();
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(OpenStore(inner, folder)->playerPrefs(), wanted);
    EXPECT_EQ(prefs_test::TempFiles(*inner, folder), std::vector<std::string>{});
  }
  // Entry n is the operation that failed in round n, for example Write in round 5. The list
  // therefore pins the order of the steps and shows that a failure in each of them makes Save
  // return false.
  const std::vector<FileOp> expected = {FileOp::CreateDirectories,
                                        FileOp::Lock,
                                        FileOp::ReadAll,
                                        FileOp::Create,
                                        FileOp::Write,
                                        FileOp::Sync,
                                        FileOp::Close,
                                        FileOp::Rename,
                                        FileOp::SyncDirectory};
  EXPECT_EQ(failedOps, expected);
}

const Disk kMemory{
    "Memory",
    [] { return std::shared_ptr<files::FileOps>(std::make_shared<files::MemoryFileOps>()); }};
const Disk kPosix{"Posix", [] {
                    return std::shared_ptr<files::FileOps>(std::make_shared<files::PosixFileOps>());
                  }};

// Two disks times two fault modes give four runs: MemoryOnce, MemoryPersistent, PosixOnce and
// PosixPersistent. GoogleTest needs these names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Disks, IoErrors,
                         testing::Combine(testing::Values(kMemory, kPosix), testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "Persistent" : "Once");
                         });

// A read error is not damage: the run keeps its store in memory, and the file, as well as
// everything else in the folder, stays exactly as it was.
TEST(IoErrors, UnreadableFileMakesTheStoreReadOnlyAndIsNeverTouched) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(prefs_test::kSavePath, "whatever it holds");
  for (const auto error : {std::errc::permission_denied, std::errc::io_error}) {
    SCOPED_TRACE(std::make_error_code(error).message());
    auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
    faults->FailOperation(1, false, std::make_error_code(error));  // the read
    // Capturing has to begin before the store opens, because the load already logs the read error.
    engine::LogCapture log;
    auto store = OpenStore(faults);
    EXPECT_EQ(store->loadResult(), qv::DAVIROririvErezu::LoadResult::ReadFailed);
    EXPECT_TRUE(store->isReadOnly());
    EXPECT_NE(store->loadMessage().find("cannot be read"), std::string::npos);
    EXPECT_TRUE(store->playerPrefs().empty());

    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    // DeleteAll reports failure as nothing reaches the disk, yet it empties the memory, so the
    // read below gets the default 0 instead of 1.
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_EQ(store->GetInt("a", 0), 0) << "memory still works";
    store->SetInt("a", 2);
    EXPECT_EQ(store->GetInt("a", 0), 2);
    EXPECT_FALSE(store->Save());

    // Two saves and a DeleteAll add no record, so a read-only store refuses before it even makes
    // the folder or takes the lock.
    EXPECT_EQ(faults->log().size(), 1u) << "nothing but the failed read reached the disk";
    EXPECT_EQ(ReadFile(*disk, prefs_test::kSavePath), "whatever it holds");
    EXPECT_EQ(prefs_test::NamesIn(*disk), std::vector<std::string>{"GameData.QVSF"});
    int mentions = 0;
    for (const auto& line : log.Lines())
      mentions += line.text.find("cannot be read") != line.text.npos;
    EXPECT_EQ(mentions, 1) << "said once";
  }
}

// The real thing: a folder where the file should be cannot be read as a file.
TEST(IoErrors, AFolderInPlaceOfTheFileIsAReadErrorOnDisk) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  // The inner folder keeps the obstacle from being empty, and its survival is checked at the end.
  std::filesystem::create_directories(folder / "GameData.QVSF" / "inside");
  auto disk = std::make_shared<files::PosixFileOps>();
  auto store = OpenStore(disk, folder);
  EXPECT_EQ(store->loadResult(), qv::DAVIROririvErezu::LoadResult::ReadFailed);
  EXPECT_EQ(store->loadError(), std::errc::is_a_directory);
  store->SetInt("a", 1);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(prefs_test::NamesIn(*disk, folder), std::vector<std::string>{"GameData.QVSF"});
  EXPECT_TRUE(std::filesystem::exists(folder / "GameData.QVSF" / "inside"));
}

TEST(IoErrors, ReadErrorUnderTheLockStopsTheSave) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  auto store = OpenStore(faults);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Save());
  const std::string before = ReadFile(*disk, prefs_test::kSavePath);
  store->SetInt("a", 2);
  faults->ClearLog();
  faults->FailOperation(3, false);  // mkdir, lock, then the read of the current file
  engine::LogCapture log;
  EXPECT_FALSE(store->Save());
  // The log counts from 0, so index 2 is the third operation.
  EXPECT_EQ(faults->log().at(2).op, FileOp::ReadAll);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "cannot read the current save file"));
  EXPECT_EQ(ReadFile(*disk, prefs_test::kSavePath), before);
  EXPECT_FALSE(store->isReadOnly()) << "a read error while saving is not the load's";
  // The fault struck once, and the failed save left the value 2 pending in memory.
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(OpenStore(disk)->GetInt("a", 0), 2);
}

// A damaged file is copied aside before a save replaces it. One store meets four failures in a
// row, and until the copy is complete the damaged file must stay in place.
TEST(IoErrors, FailedCopyAsideStopsTheSave) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(prefs_test::kSavePath, "damaged");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  auto store = OpenStore(faults);
  store->SetInt("a", 1);
  // The order matters: a failed SyncDirectory leaves the finished copy behind, and a later round
  // would start with that copy already there.
  for (const FileOp op : {FileOp::Create, FileOp::Write, FileOp::Sync, FileOp::SyncDirectory}) {
    SCOPED_TRACE(FileOpName(op));
    // A dry run on a copy finds where the copy aside does that operation.
    auto dry = std::make_shared<files::FaultInjectingFileOps>(disk->Clone());
    auto dryStore = OpenStore(dry);
    dryStore->SetInt("a", 1);
    dry->ClearLog();
    ASSERT_TRUE(dryStore->Save());
    // Counts from 1 as FailOperation does. A folder sync names no copy in its path, so the first
    // one is taken; other operations must touch a .bad- file.
    int n = 1;
    for (const auto& record : dry->log()) {
      if (record.op == op &&
          (op == FileOp::SyncDirectory || record.path.find(".bad-") != record.path.npos))
        break;
      ++n;
    }
    // Without a match n ends one past the log's size, and this stops the test before it sets a
    // fault that never strikes.
    ASSERT_LE(n, static_cast<int>(dry->log().size()));
    faults->ClearLog();
    faults->FailOperation(n, false);
    EXPECT_FALSE(store->Save());
    ASSERT_NE(FirstFailure(faults->log()), nullptr);
    EXPECT_EQ(FirstFailure(faults->log())->op, op);
    EXPECT_EQ(ReadFile(*disk, prefs_test::kSavePath), "damaged");
    EXPECT_EQ(prefs_test::TempFiles(*disk), std::vector<std::string>{});
  }
  faults->ClearFaults();
  ASSERT_TRUE(store->Save());
  // The copy left by the failed folder sync serves the retry: still one copy.
  const auto aside = prefs_test::AsideFiles(*disk);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(*disk, prefs_test::kFolder / aside[0]), "damaged");
}

}  // namespace
