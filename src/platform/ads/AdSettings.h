#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ads {

// How the local house-ad network behaves. Rates are chances from 0 to 1 drawn per request, so
// that every callback path can be reached by hand.
struct AdSettings {
  std::string gameId = "ludo-house-ads";
  bool adsOff = false;
  double fillDelaySeconds = 1.0;  // a load is answered this long after the request
  double noFillRate = 0.0;        // a load fails with NO_FILL
  double showFailureRate = 0.0;   // a show fails with VIDEO_PLAYER_ERROR
  double initFailureRate = 0.0;   // an initialisation fails with INTERNAL_ERROR
  double countdownSeconds = 5.0;  // a full-screen ad closed earlier counts as skipped
};

struct AdSettingsResult {
  AdSettings settings;
  // One line per value that was ignored (bad file, bad value), for the log.
  std::vector<std::string> problems;
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The settings from the JSON file (when it exists) and then the environment variables, each
// value checked; a bad value keeps the one before it and is reported.
AdSettingsResult LoadAdSettings(const std::filesystem::path& file, const EnvironmentLookup& env);

// $LUDO_ADS_SETTINGS, else $XDG_CONFIG_HOME/ludo/ads.json, else ~/.config/ludo/ads.json.
std::filesystem::path DefaultAdSettingsFile(const EnvironmentLookup& env);
// The process environment.
EnvironmentLookup ProcessEnvironment();

}  // namespace ads
