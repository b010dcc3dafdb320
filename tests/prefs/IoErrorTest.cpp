// Fails operation N of a save, for N = 1, 2, ... until the save gets through, once and
// persistently, on the in-memory and on the real file system.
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

struct Disk {
  const char* name;
  std::function<std::shared_ptr<files::FileOps>()> make;
};

void PrintTo(const Disk& disk, std::ostream* out) {
  *out << disk.name;
}

class IoErrors : public testing::TestWithParam<std::tuple<Disk, bool>> {};

const Record* FirstFailure(const std::vector<Record>& log) {
  for (const auto& record : log) {
    if (record.result) return &record;
  }
  return nullptr;
}

TEST_P(IoErrors, FailedSaveReportsKeepsTheOldFileAndTheNextSaveWritesAll) {
  const auto& [disk, persistent] = GetParam();
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  const auto inner = disk.make();
  auto savePath = folder / "GameData.QVSF";
  auto tempPath = savePath;
  tempPath += ".tmp";

  std::vector<FileOp> failedOps;
  for (int n = 1; n < 50; ++n) {
    SCOPED_TRACE("failing operation " + std::to_string(n));
    auto faults = std::make_shared<files::FaultInjectingFileOps>(inner);
    {
      auto old = OpenStore(faults, folder);
      old->DeleteAll();  // a known old file
      old->SetInt("CurrentDay", n);
      ASSERT_TRUE(old->Save());
    }
    const std::string oldBytes = ReadFile(*inner, savePath);
    auto store = OpenStore(faults, folder);
    for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
    const auto wanted = store->playerPrefs();

    faults->ClearLog();
    faults->FailOperation(n, persistent);
    engine::LogCapture log;
    const bool saved = store->Save();
    const Record* failure = FirstFailure(faults->log());
    if (saved) {
      EXPECT_EQ(failure, nullptr) << "a save that met a fault reported success";
      EXPECT_GE(n, 7);
      break;
    }
    ASSERT_NE(failure, nullptr);
    failedOps.push_back(failure->op);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "save failed")) << FileOpName(failure->op);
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
        EXPECT_NE(record.op, FileOp::Sync);
      }
      afterFailedSync = afterFailedSync || (record.op == FileOp::Sync && record.result);
    }

    faults->ClearFaults();
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(OpenStore(inner, folder)->playerPrefs(), wanted);
    EXPECT_FALSE(inner->Exists(tempPath));
  }
  const std::vector<FileOp> expected = {FileOp::CreateDirectories,
                                        FileOp::Open,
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

INSTANTIATE_TEST_SUITE_P(Disks, IoErrors,
                         testing::Combine(testing::Values(kMemory, kPosix), testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "Persistent" : "Once");
                         });

TEST(IoErrors, UnreadableFileLoadsEmptyAndIsKeptAside) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(prefs_test::kSavePath, "whatever it holds");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  faults->FailOperation(1, false);  // the read
  auto store = OpenStore(faults);
  EXPECT_EQ(store->loadResult(), qv::DAVIROririvErezu::LoadResult::ReadFailed);
  EXPECT_TRUE(store->playerPrefs().empty());
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Save());
  auto aside = prefs_test::kSavePath;
  aside += ".bad";
  EXPECT_EQ(ReadFile(*disk, aside), "whatever it holds");
}

TEST(IoErrors, FailedMoveAsideStopsTheSave) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(prefs_test::kSavePath, "damaged");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  auto store = OpenStore(faults);
  store->SetInt("a", 1);
  faults->FailOperation(2, false);  // mkdir, then the move aside
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(ReadFile(*disk, prefs_test::kSavePath), "damaged");
  ASSERT_TRUE(store->Save());
  auto aside = prefs_test::kSavePath;
  aside += ".bad";
  EXPECT_EQ(ReadFile(*disk, aside), "damaged");
}

}  // namespace
