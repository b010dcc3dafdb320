/*
 * Builds the advertising settings in layers: the defaults, then a JSON file, then environment
 * variables, each layer overriding the one before. A value that is malformed or out of range adds
 * a line to the result's problems and leaves the earlier value in place, so one bad entry does not
 * spoil the others. The numeric settings share one table that drives both readers, and SetNumber
 * is the single place where their ranges are enforced.
 */
#include "platform/ads/AdSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files/SettingsFile.h"
#include "platform/numbers/DecimalParse.h"

namespace ads {

namespace {

using nlohmann::json;

// Ties a setting's two outside names to its member and its inclusive range. The member pointer
// lets one loop fill any of these fields, so a new number needs only a row in the table.
struct NumberField {
  const char* key;  // in the JSON file
  const char* env;  // environment variable
  double AdSettings::*field;
  double min;
  double max;
};

constexpr NumberField kNumbers[] = {
    {"fillDelay", "LUDO_ADS_FILL_DELAY", &AdSettings::fillDelaySeconds, 0.0, 60.0},
    {"noFillRate", "LUDO_ADS_NO_FILL_RATE", &AdSettings::noFillRate, 0.0, 1.0},
    {"showFailureRate", "LUDO_ADS_SHOW_FAILURE_RATE", &AdSettings::showFailureRate, 0.0, 1.0},
    {"initFailureRate", "LUDO_ADS_INIT_FAILURE_RATE", &AdSettings::initFailureRate, 0.0, 1.0},
    {"countdown", "LUDO_ADS_COUNTDOWN", &AdSettings::countdownSeconds, 0.0, 60.0},
};

// Default stream formatting keeps the bounds short: 0.0 and 60.0 read "a number from 0 to 60".
std::string RangeText(const NumberField& f) {
  std::ostringstream out;
  out << "a number from " << f.min << " to " << f.max;
  return out.str();
}

void SetNumber(const NumberField& f, double value, const std::string& source,
               AdSettingsResult& result) {
  // The finite test is needed for NaN, which is neither below min nor above max and would
  // otherwise be stored.
  if (!std::isfinite(value) || value < f.min || value > f.max) {
    // The message names the value still in force: if the file set noFillRate to 0.2 and the
    // environment then gives 1.5, it ends in "kept 0.200000".
    result.problems.push_back(source + ": wants " + RangeText(f) + "; kept " +
                              std::to_string(result.settings.*f.field));
    return;
  }
  result.settings.*f.field = value;
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = numbers::FromChars(text.data(), end, value);
  // The whole text must be the number: "2.5s" stops at the "s" and is refused, as is an empty
  // text.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Letter case counts, so "TRUE" gives nothing. Nothing means unreadable, which the caller reports,
// and is not the same as false.
std::optional<bool> ParseFlag(const std::string& text) {
  if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "false" || text == "no" || text == "off") return false;
  return std::nullopt;
}

void ReadFile(const std::filesystem::path& file, AdSettingsResult& result) {
  const files::SettingsText read = files::ReadSettingsFile(file);
  const std::string where = file.string();
  // A missing file is normal and goes unreported; a refused one is reported.
  if (read.status == files::SettingsText::Status::Missing) return;
  if (read.status == files::SettingsText::Status::Refused) {
    result.problems.push_back(where + ": " + read.problem + "; the file is ignored");
    return;
  }
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value and is
  // caught by the next test.
  const json doc = json::parse(read.text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    result.problems.push_back(where + ": not a JSON object; the file is ignored");
    return;
  }
  for (const NumberField& f : kNumbers) {
    if (!doc.contains(f.key)) continue;
    const json& value = doc[f.key];
    // Checked before get<double>, which throws on a text; a quoted "0.5" is therefore reported,
    // not converted.
    if (!value.is_number()) {
      result.problems.push_back(where + ": \"" + f.key + "\" wants " + RangeText(f));
      continue;
    }
    SetNumber(f, value.get<double>(), where + ": \"" + f.key + "\"", result);
  }
  if (doc.contains("adsOff")) {
    if (doc["adsOff"].is_boolean()) {
      result.settings.adsOff = doc["adsOff"].get<bool>();
    } else {
      result.problems.push_back(where + ": \"adsOff\" wants true or false");
    }
  }
  if (doc.contains("gameId")) {
    if (doc["gameId"].is_string() && !doc["gameId"].get<std::string>().empty()) {
      result.settings.gameId = doc["gameId"].get<std::string>();
    } else {
      result.problems.push_back(where + ": \"gameId\" wants a non-empty text");
    }
  }
}

void ReadEnvironment(const EnvironmentLookup& env, AdSettingsResult& result) {
  for (const NumberField& f : kNumbers) {
    const std::optional<std::string> text = env(f.env);
    // Only an unset variable is skipped. One set to an empty text goes on to the parser and is
    // reported.
    if (!text) continue;
    if (const std::optional<double> value = ParseNumber(*text)) {
      SetNumber(f, *value, f.env, result);
    } else {
      result.problems.push_back(std::string(f.env) + "=\"" + *text + "\": wants " + RangeText(f));
    }
  }
  if (const std::optional<std::string> text = env("LUDO_ADS_OFF")) {
    if (const std::optional<bool> flag = ParseFlag(*text)) {
      result.settings.adsOff = *flag;
    } else {
      result.problems.push_back("LUDO_ADS_OFF=\"" + *text + "\": wants 1 or 0");
    }
  }
  if (const std::optional<std::string> text = env("LUDO_ADS_GAME_ID")) {
    if (!text->empty()) {
      result.settings.gameId = *text;
    } else {
      result.problems.push_back("LUDO_ADS_GAME_ID: wants a non-empty text");
    }
  }
}

}  // namespace

AdSettingsResult LoadAdSettings(const std::filesystem::path& file, const EnvironmentLookup& env) {
  AdSettingsResult result;
  ReadFile(file, result);
  // Read after the file so that a variable wins over it. An empty lookup function skips this layer
  // and leaves the file's values.
  if (env) ReadEnvironment(env, result);
  return result;
}

// Takes the first variable that is set and not empty. LUDO_ADS_SETTINGS names the file itself,
// while the other two name folders: a HOME of /home/me gives /home/me/.config/ludo/ads.json. With
// none of them the path is empty. The lookup must be callable here, unlike in LoadAdSettings.
std::filesystem::path DefaultAdSettingsFile(const EnvironmentLookup& env) {
  if (auto path = env("LUDO_ADS_SETTINGS"); path && !path->empty()) return *path;
  if (auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty()) {
    return std::filesystem::path(*xdg) / "ludo" / "ads.json";
  }
  if (auto home = env("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".config" / "ludo" / "ads.json";
  }
  return {};
}

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // Copied at once, because a later change to the environment may overwrite the text getenv
    // points to.
    return std::string(value);
  };
}

}  // namespace ads
