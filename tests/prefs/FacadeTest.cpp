/*
 * Exercises the static QVPrefs calls, which act on the store of the newest World still alive. A
 * test builds a World with a data folder, may swap in a file layer through UseFileOps before the
 * first access, and then reads, sets and saves. The first access loads the file, and sets stay in
 * memory until something saves. Memory and fault-injecting layers let the tests count operations,
 * force errors and read back the encrypted bytes.
 */
#include <gtest/gtest.h>

#include "PrefsTestSupport.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/AdvanceEncryptionSystem.h"
#include "qv/save/QVPrefs.h"

namespace {

using qv::QVPrefs;

engine::WorldOptions OptionsWithDataFolder(const std::filesystem::path& folder) {
  engine::WorldOptions options;
  options.fixedDeltaTime = 1.0f / 60.0f;
  options.application.persistentDataPath = folder;
  return options;
}

int CountOps(const files::FaultInjectingFileOps& faults, files::FileOp op) {
  int count = 0;
  for (const auto& record : faults.log()) count += record.op == op ? 1 : 0;
  return count;
}

TEST(QVPrefs, FirstUseLoadsTheFileInThePersistentDataFolderAndSaveCreatesIt) {
  prefs_test::TempFolder temp;
  // Neither level exists yet, so Save has to create both.
  const auto folder = temp.path() / "not" / "yet";
  {
    engine::World world(OptionsWithDataFolder(folder));
    EXPECT_EQ(QVPrefs::GetInt(keys::Mission.text, keys::Mission.readerDefault), 1);
    QVPrefs::SetInt(keys::GameMode.text, 3);
    QVPrefs::SetString(keys::TokenNameKey("Red").text, "Ann");
    EXPECT_TRUE(QVPrefs::Save());
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "GameData.QVSF"));
  // The first World ended with its block, so the values below can come only from the file.
  engine::World world(OptionsWithDataFolder(folder));
  EXPECT_EQ(QVPrefs::GetInt("GameMode"), 3);
  EXPECT_EQ(QVPrefs::GetString("RedTokenName"), "Ann");
  EXPECT_EQ(QVPrefs::prefs().savePath(), folder / "GameData.QVSF");
}

// Both Worlds name the same path, so only the separate disks keep the files apart. While b lives
// the static calls reach its store; after its block they reach a's again, which still holds 1
// although b saved 2.
TEST(QVPrefs, EachWorldHasItsOwnStoreAndFileLayer) {
  auto diskA = std::make_shared<files::MemoryFileOps>();
  auto diskB = std::make_shared<files::MemoryFileOps>();
  engine::World a(OptionsWithDataFolder("/data"));
  ASSERT_TRUE(QVPrefs::UseFileOps(diskA));
  QVPrefs::SetInt("n", 1);
  ASSERT_TRUE(QVPrefs::Save());
  EXPECT_FALSE(QVPrefs::UseFileOps(diskB)) << "too late once the store exists";
  {
    engine::World b(OptionsWithDataFolder("/data"));
    ASSERT_TRUE(QVPrefs::UseFileOps(diskB));
    EXPECT_FALSE(QVPrefs::HasKey("n"));
    QVPrefs::SetInt("n", 2);
    ASSERT_TRUE(QVPrefs::Save());
  }
  EXPECT_EQ(QVPrefs::GetInt("n"), 1);
  EXPECT_TRUE(diskA->Exists(prefs_test::kSavePath));
  EXPECT_TRUE(diskB->Exists(prefs_test::kSavePath));
}

TEST(QVPrefs, DeletionsWriteTheFile) {
  auto faults =
      std::make_shared<files::FaultInjectingFileOps>(std::make_shared<files::MemoryFileOps>());
  engine::World world(OptionsWithDataFolder("/data"));
  ASSERT_TRUE(QVPrefs::UseFileOps(faults));
  QVPrefs::SetInt("a", 1);

  QVPrefs::DeleteKey("absent");
  // SetInt alone writes nothing: the one rename comes from DeleteKey, which saves even when the
  // key was absent.
  EXPECT_EQ(CountOps(*faults, files::FileOp::Rename), 1);
  EXPECT_TRUE(QVPrefs::HasKey("a"));

  // Without this, DeleteKey's rename would be counted again below and give 3.
  faults->ClearLog();
  engine::LogCapture log;
  QVPrefs::DeleteAll();
  EXPECT_TRUE(log.Contains(spdlog::level::info, "All Saved Preferences Are Deleted!"));
  EXPECT_EQ(CountOps(*faults, files::FileOp::Rename), 2);
  EXPECT_FALSE(QVPrefs::HasKey("a"));
  std::string content;
  ASSERT_FALSE(faults->ReadAll(prefs_test::kSavePath, content));
  EXPECT_EQ(qv::AdvanceEncryptionSystem::AESDecryption(content), R"({"playerPrefs":[]})");
}

TEST(QVPrefs, FailedSaveIsReportedAndMemoryKept) {
  auto faults =
      std::make_shared<files::FaultInjectingFileOps>(std::make_shared<files::MemoryFileOps>());
  engine::World world(OptionsWithDataFolder("/data"));
  ASSERT_TRUE(QVPrefs::UseFileOps(faults));
  QVPrefs::SetDouble("CurrencyPrefs", 250.0);
  faults->FailOperation(3, false);  // the write
  EXPECT_FALSE(QVPrefs::Save());
  EXPECT_EQ(QVPrefs::GetDouble("CurrencyPrefs"), 250.0);
  // The fault strikes once, so this retry writes the value that memory kept.
  EXPECT_TRUE(QVPrefs::Save());
}

TEST(QVPrefs, AnUnreadableFileIsReportedAsAReadOnlyStore) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(prefs_test::kSavePath, "whatever");
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  // Must be set before any preference call: the load runs on first use and its read is operation
  // 1.
  faults->FailOperation(1, false, std::make_error_code(std::errc::permission_denied));
  engine::World world(OptionsWithDataFolder("/data"));
  ASSERT_TRUE(QVPrefs::UseFileOps(faults));
  EXPECT_TRUE(QVPrefs::StoreIsReadOnly());
  EXPECT_NE(QVPrefs::LoadMessage().find("Permission denied"), std::string::npos)
      << QVPrefs::LoadMessage();
  QVPrefs::SetInt("a", 1);
  EXPECT_FALSE(QVPrefs::Save());
  EXPECT_EQ(QVPrefs::GetInt("a"), 1);

  engine::World fresh(OptionsWithDataFolder("/data"));
  ASSERT_TRUE(QVPrefs::UseFileOps(disk));
  EXPECT_FALSE(QVPrefs::StoreIsReadOnly());
}

}  // namespace
