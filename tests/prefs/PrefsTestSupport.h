/*
 * Shared helpers for the save tests: they open stores with one fixed cipher over a file layer the
 * caller supplies, then inspect the folder behind them. Stores opened on the same layer act as
 * separate writers of one file, and failed listings or reads come back as marked text instead of
 * being thrown.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "platform/files/FileOps.h"
#include "qv/save/DAVIROririvErezu.h"
#include "qv/save/SaveCipher.h"

namespace prefs_test {

// The fixed test cipher; the known-answer fixture was made with it.
inline constexpr const char* kTestKeyText = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kTestIvText = "fedcba9876543210";

inline qv::SaveCipher TestCipher() {
  return qv::SaveCipher::FromTexts(kTestKeyText, kTestIvText).value();
}

inline const std::filesystem::path kFolder = "/data";
// The file name has to match the store name "GameData" that OpenStore passes, or the tests would
// look at a file no store writes.
inline const std::filesystem::path kSavePath = "/data/GameData.QVSF";

inline std::unique_ptr<qv::DAVIROririvErezu> OpenStore(
    std::shared_ptr<files::FileOps> fileOps, const std::filesystem::path& folder = kFolder,
    const qv::SaveCipher& cipher = TestCipher()) {
  return std::make_unique<qv::DAVIROririvErezu>(
      "GameData", qv::DAVIROririvErezu::Options{folder, std::move(fileOps), cipher});
}

// The folder's entry names that contain `part` (all of them when it is empty), sorted.
inline std::vector<std::string> NamesIn(files::FileOps& fileOps,
                                        const std::filesystem::path& folder = kFolder,
                                        const std::string& part = "") {
  std::vector<std::string> names;
  // A marker instead of an empty list, so a test expecting no leftover files fails when the folder
  // cannot be listed.
  if (fileOps.List(folder, names)) return {"<cannot list>"};
  // An empty part is found at position 0 in any name, so nothing is erased then.
  std::erase_if(names, [&](const std::string& name) { return name.find(part) == name.npos; });
  std::sort(names.begin(), names.end());
  return names;
}
// Temporary files of a save, and the kept-aside copies of damaged files.
inline std::vector<std::string> TempFiles(files::FileOps& fileOps,
                                          const std::filesystem::path& folder = kFolder) {
  return NamesIn(fileOps, folder, ".QVSF.tmp");
}
inline std::vector<std::string> AsideFiles(files::FileOps& fileOps,
                                           const std::filesystem::path& folder = kFolder) {
  return NamesIn(fileOps, folder, ".QVSF.bad-");
}

inline std::string ReadFile(files::FileOps& fileOps, const std::filesystem::path& path) {
  std::string content;
  const auto error = fileOps.ReadAll(path, content);
  // The angle brackets keep a read error from passing for an empty file.
  return error ? "<" + error.message() + ">" : content;
}

using testsupport::TempFolder;

}  // namespace prefs_test
