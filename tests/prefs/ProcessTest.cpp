// Real processes on one save folder: concurrent writers, and runs with different save keys.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "PrefsTestSupport.h"
#include "platform/files/PosixFileOps.h"
#include "qv/save/AdvanceEncryptionSystem.h"

namespace {

using child_process::Child;

// The writers use the cipher of the build unless a test sets $LUDO_SAVE_KEY: no settings file
// of the machine may change it.
const std::vector<std::string> kCipherVariables = {"LUDO_SAVE_KEY", "LUDO_SAVE_IV",
                                                   "LUDO_SAVE_SETTINGS"};
const std::string kNoSettings = "LUDO_SAVE_SETTINGS=/nonexistent/save-cipher.json";

Child StartWriter(const std::filesystem::path& folder, const std::string& key, int count,
                  const std::vector<std::string>& extra = {}) {
  std::vector<std::string> environment = {kNoSettings};
  environment.insert(environment.end(), extra.begin(), extra.end());
  return child_process::Start(PREFS_WRITER_CHILD, {folder.string(), key, std::to_string(count)},
                              kCipherVariables, environment);
}

qv::SaveCipher BuildCipher() {
  const auto texts = qv::SaveCipher::BuildTexts();
  return qv::SaveCipher::FromTexts(texts.key, texts.iv).value();
}

TEST(Processes, TwoWritersSavingDifferentKeysKeepBothEveryTime) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  Child a = StartWriter(folder, "WriterA", 200);
  Child b = StartWriter(folder, "WriterB", 200);
  ASSERT_GT(a.pid, 0);
  ASSERT_GT(b.pid, 0);
  const char go = 'g';  // both start their loops at once
  ASSERT_EQ(::write(a.in, &go, 1), 1);
  ASSERT_EQ(::write(b.in, &go, 1), 1);
  std::string outA;
  std::string outB;
  EXPECT_EQ(child_process::Finish(a, &outA), 0) << "see the writer's message above";
  EXPECT_EQ(child_process::Finish(b, &outB), 0);
  EXPECT_EQ(outA, "done\n");
  EXPECT_EQ(outB, "done\n");

  auto disk = std::make_shared<files::PosixFileOps>();
  const auto store = prefs_test::OpenStore(disk, folder, BuildCipher());
  EXPECT_EQ(store->GetInt("WriterA", 0), 200);
  EXPECT_EQ(store->GetInt("WriterB", 0), 200);
  EXPECT_EQ(prefs_test::TempFiles(*disk, folder), std::vector<std::string>{});
}

// One run with another key set through $LUDO_SAVE_KEY, then one without: each sees the file
// as damaged, and each keeps it aside under its own name.
TEST(Processes, TwoDamagedLoadsInARowKeepBothFiles) {
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  const std::string otherKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  for (const auto& [key, environment] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"First", {}}, {"Second", {"LUDO_SAVE_KEY=" + otherKey}}, {"Third", {}}}) {
    Child run = StartWriter(folder, key, 1, environment);
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(child_process::Finish(run), 0) << key;
  }
  files::PosixFileOps disk;
  const auto aside = prefs_test::AsideFiles(disk, folder);
  ASSERT_EQ(aside.size(), 2u);
  const auto other = qv::SaveCipher::FromTexts(otherKey, qv::SaveCipher::BuildTexts().iv).value();
  EXPECT_EQ(qv::AdvanceEncryptionSystem::AESDecryption(
                prefs_test::ReadFile(disk, folder / aside[0]), BuildCipher()),
            R"({"playerPrefs":[{"key":"First","value":"1"}]})");
  EXPECT_EQ(qv::AdvanceEncryptionSystem::AESDecryption(
                prefs_test::ReadFile(disk, folder / aside[1]), other),
            R"({"playerPrefs":[{"key":"Second","value":"1"}]})");
  EXPECT_EQ(prefs_test::OpenStore(std::make_shared<files::PosixFileOps>(), folder, BuildCipher())
                ->playerPrefs(),
            (std::vector<qv::PlayerPref>{{"Third", "1"}}));
}

}  // namespace
