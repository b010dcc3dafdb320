/*
 * Checks how ad settings are built up from defaults, a JSON file and environment variables, in
 * that order of rising priority. The fixture writes the file into a temporary folder, and a map
 * stands in for the process environment, so no test depends on the machine it runs on. A value
 * that fails its check leaves the earlier one standing and adds an entry to the problems list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "../support/TempFolder.h"
#include "platform/ads/AdSettings.h"

namespace {

using ads::AdSettings;
using ads::LoadAdSettings;

// The lambda keeps its own copy of the map, so it outlives the argument. A name set to "" is found
// and returned as empty text, unlike a missing one.
ads::EnvironmentLookup Env(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

class SettingsFile : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // loading; each call replaces the last text.
  void Write(const std::string& text) { std::ofstream(path) << text; }
  const testsupport::TempFolder folder{"ludo-ad-settings"};
  // Built from folder, so it must stay declared after it.
  const std::filesystem::path path = folder.path() / "ads.json";
};

TEST_F(SettingsFile, FileThenEnvironmentEachValueChecked) {
  Write(R"({"fillDelay": 0.5, "noFillRate": 0.25, "adsOff": false, "gameId": "from-file",
            "showFailureRate": 2, "initFailureRate": "high"})");
  const auto result = LoadAdSettings(path, Env({{"LUDO_ADS_NO_FILL_RATE", "1"},
                                                {"LUDO_ADS_OFF", "maybe"},
                                                {"LUDO_ADS_GAME_ID", "from-env"}}));
  EXPECT_DOUBLE_EQ(result.settings.fillDelaySeconds, 0.5);
  EXPECT_DOUBLE_EQ(result.settings.noFillRate, 1.0) << "the environment wins";
  EXPECT_DOUBLE_EQ(result.settings.showFailureRate, 0.0) << "out of range: the default stays";
  EXPECT_DOUBLE_EQ(result.settings.initFailureRate, 0.0);
  EXPECT_FALSE(result.settings.adsOff);
  EXPECT_EQ(result.settings.gameId, "from-env");
  // Stops here on a wrong count, since the lines below index the list. The file's problems come
  // before the environment's.
  ASSERT_EQ(result.problems.size(), 3u);
  EXPECT_NE(result.problems[0].find("showFailureRate"), std::string::npos);
  EXPECT_NE(result.problems[1].find("initFailureRate"), std::string::npos);
  EXPECT_NE(result.problems[2].find("LUDO_ADS_OFF"), std::string::npos);
}

TEST_F(SettingsFile, ADamagedFileIsReportedAndIgnored) {
  // Broken syntax, valid JSON of the wrong kind, and an empty file each give one problem, and the
  // environment still applies.
  for (const char* text : {"{not json", "[1, 2]", ""}) {
    Write(text);
    const auto result = LoadAdSettings(path, Env({{"LUDO_ADS_OFF", "1"}}));
    EXPECT_EQ(result.settings.fillDelaySeconds, AdSettings{}.fillDelaySeconds);
    EXPECT_TRUE(result.settings.adsOff);
    ASSERT_EQ(result.problems.size(), 1u) << text;
    EXPECT_NE(result.problems[0].find("not a JSON object"), std::string::npos);
  }
}

TEST(AdSettingsEnvironment, NumbersFlagsAndTheFileLocation) {
  const auto none = LoadAdSettings({}, Env({}));
  EXPECT_TRUE(none.problems.empty());
  EXPECT_EQ(none.settings.gameId, AdSettings{}.gameId);
  const auto bad = LoadAdSettings({}, Env({{"LUDO_ADS_FILL_DELAY", "soon"},
                                           {"LUDO_ADS_COUNTDOWN", "-1"},
                                           {"LUDO_ADS_SHOW_FAILURE_RATE", "0.5"},
                                           {"LUDO_ADS_GAME_ID", ""}}));
  // "soon", "-1" and the empty game id are refused; 0.5 is taken.
  EXPECT_EQ(bad.problems.size(), 3u);
  EXPECT_DOUBLE_EQ(bad.settings.showFailureRate, 0.5);
  // A path given outright is used as it stands; the other two variables are folders to which the
  // rest is added.
  EXPECT_EQ(ads::DefaultAdSettingsFile(Env({{"LUDO_ADS_SETTINGS", "/x/a.json"}})), "/x/a.json");
  EXPECT_EQ(ads::DefaultAdSettingsFile(Env({{"XDG_CONFIG_HOME", "/c"}})), "/c/ludo/ads.json");
  EXPECT_EQ(ads::DefaultAdSettingsFile(Env({{"HOME", "/h"}})), "/h/.config/ludo/ads.json");
}

}  // namespace
