/*
 * Converts durations between signed seconds and clock text, refusing malformed text instead of
 * guessing. Writing drops any fraction, so text read with one comes back shorter.
 */
#include "game/rewards/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace game::rewards {

// The whole string must match, and the range check then refuses what the digit pattern lets
// through, such as "24:00:00"; a full day has to be written "1.00:00:00".
std::optional<TimeSpan> TimeSpan::Parse(const std::string& text) {
  static const std::regex form(R"(^(-)?(?:(\d{1,8})\.)?(\d{2}):(\d{2}):(\d{2})(\.\d{1,7})?$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  const double days = m[2].matched ? std::stod(m[2].str()) : 0.0;
  const int hours = std::stoi(m[3].str());
  const int minutes = std::stoi(m[4].str());
  const int secs = std::stoi(m[5].str());
  if (hours > 23 || minutes > 59 || secs > 59) return std::nullopt;
  double total = days * 86400.0 + hours * 3600.0 + minutes * 60.0 + secs;
  // The matched group keeps its dot, so ".25" becomes "0.25" before conversion.
  if (m[6].matched) total += std::stod("0" + m[6].str());
  return TimeSpan{m[1].matched ? -total : total};
}

std::int64_t TimeSpan::WholeSeconds() const {
  return static_cast<std::int64_t>(std::trunc(seconds));
}

std::string TimeSpan::ToText() const {
  // The sign comes from the truncated value, so -0.5 prints as "00:00:00" without a minus.
  const std::int64_t whole = WholeSeconds();
  const std::int64_t magnitude = whole < 0 ? -whole : whole;
  const std::int64_t days = magnitude / 86400;
  char text[48];
  // For 90000 seconds, days is 1 and the hours wrap from 25 to 1, giving "1.01:00:00".
  if (days > 0) {
    std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", whole < 0 ? "-" : "",
                  static_cast<long long>(days), static_cast<long long>(magnitude / 3600 % 24),
                  static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
  } else {
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", whole < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 3600),
                  static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
  }
  return text;
}

}  // namespace game::rewards
