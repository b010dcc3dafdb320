// Settings files that are not small regular files: refused at once with the reason, by the
// reader and by the game itself, which starts with a warning and its defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ChildProcess.h"
#include "PrefsTestSupport.h"
#include "platform/files/SettingsFile.h"
#include "qv/save/SaveCipher.h"

namespace {

using files::SettingsText;

// The things that may stand at a settings path, made in `folder`.
struct Thing {
  const char* name;
  std::function<std::filesystem::path(const std::filesystem::path&)> make;
  SettingsText::Status status;
  const char* problem;  // part of the reason, when refused
};

const Thing kThings[] = {
    {"a small file",
     [](const std::filesystem::path& folder) {
       std::ofstream(folder / "ads.json") << R"({"countdown": 2})";
       return folder / "ads.json";
     },
     SettingsText::Status::Read, ""},
    {"nothing", [](const std::filesystem::path& folder) { return folder / "none.json"; },
     SettingsText::Status::Missing, ""},
    {"a named pipe",
     [](const std::filesystem::path& folder) {
       const auto path = folder / "fifo.json";
       EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
       return path;
     },
     SettingsText::Status::Refused, "named pipe"},
    {"a folder",
     [](const std::filesystem::path& folder) {
       std::filesystem::create_directory(folder / "dir.json");
       return folder / "dir.json";
     },
     SettingsText::Status::Refused, "folder"},
    {"a device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
     SettingsText::Status::Refused, "device"},
    {"a 100 MB file",
     [](const std::filesystem::path& folder) {
       const auto path = folder / "huge.json";
       std::ofstream(path).close();
       std::filesystem::resize_file(path, 100u * 1024u * 1024u);
       return path;
     },
     SettingsText::Status::Refused, "larger than"},
};

TEST(SettingsFile, OnlyASmallRegularFileIsReadAndNothingElseWaits) {
  for (const Thing& thing : kThings) {
    SCOPED_TRACE(thing.name);
    prefs_test::TempFolder temp;
    const SettingsText read = files::ReadSettingsFile(thing.make(temp.path()));
    EXPECT_EQ(read.status, thing.status);
    EXPECT_NE(read.problem.find(thing.problem), std::string::npos) << read.problem;
    if (read.status == SettingsText::Status::Read) {
      EXPECT_EQ(read.text, R"({"countdown": 2})");
    }
  }
}

TEST(SettingsFile, TheSaveCipherKeepsTheBuildTextsWhenItsSettingsFileIsRefused) {
  const qv::CipherTexts build{"0123456789abcdef0123456789abcdef", "fedcba9876543210"};
  const auto expected = qv::SaveCipher::FromTexts(build.key, build.iv).value();
  for (const Thing& thing : kThings) {
    if (thing.status != SettingsText::Status::Refused) continue;
    SCOPED_TRACE(thing.name);
    prefs_test::TempFolder temp;
    const auto cipher = qv::SaveCipher::Resolve(build, thing.make(temp.path()), nullptr, nullptr);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->key(), expected.key());
  }
}

// The game's windowless screenshot of the pop-up scene, with the ads settings at `path`: true
// when it finished with success; its log is kept. A run that has not ended within the watchdog
// is stopped and counts as hung.
bool StartsWithAdsSettings(const std::filesystem::path& path, const std::filesystem::path& out,
                           std::string& log) {
  const auto logFile = out.parent_path() / "log.txt";
  child_process::Child child = child_process::Start(
      "/bin/sh",
      {"-c", std::string("exec \"") + LUDO_BINARY +
                 "\" screenshot --scene popups --frames 2 --out \"" + out.string() + "\" 2>\"" +
                 logFile.string() + "\""},
      {}, {"LUDO_ADS_SETTINGS=" + path.string(), "LUDO_DATA_DIR=" + out.parent_path().string()});
  if (child.pid <= 0) return false;
  pollfd done{child.out, POLLIN, 0};
  constexpr int kWatchdogMs = 60000;
  if (::poll(&done, 1, kWatchdogMs) == 0) ::kill(child.pid, SIGKILL);
  const int status = child_process::Finish(child);
  std::ifstream in(logFile);
  log.assign(std::istreambuf_iterator<char>(in), {});
  return status == 0;
}

TEST(SettingsFile, TheGameStartsWithAWarningWhateverStandsAtTheAdsSettingsPath) {
  for (const Thing& thing : kThings) {
    if (thing.status != SettingsText::Status::Refused) continue;
    SCOPED_TRACE(thing.name);
    prefs_test::TempFolder temp;
    std::string log;
    EXPECT_TRUE(StartsWithAdsSettings(thing.make(temp.path()), temp.path() / "shot.png", log))
        << log;
    EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
    EXPECT_NE(log.find(thing.problem), std::string::npos) << log;
  }
}

}  // namespace
