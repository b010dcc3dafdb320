/*
 * Converts between calendar fields, text and a single count of seconds since 1970-01-01 on the
 * local wall clock. Both parsing and the device clock go through FromFields, which does the range
 * checks; the way back splits the seconds into a day number and the seconds within that day.
 */
#include "game/economy/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace game::economy {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hours, int minutes,
                                             int wholeSeconds) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year),
                            std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // The signs are tested on the original ints, because a negative value wraps in the unsigned cast
  // and could come out as a valid month or day.
  if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || wholeSeconds < 0 ||
      wholeSeconds > 59) {
    return std::nullopt;
  }
  const double days = static_cast<double>(sys_days(date).time_since_epoch().count());
  // 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
  return DateTime{days * kSecondsPerDay + hours * 3600.0 + minutes * 60.0 + wholeSeconds};
}

std::optional<DateTime> DateTime::ParseDate(const std::string& text) {
  // Digits where the form has them and nothing else: no sign, no space, no shorter field.
  constexpr std::string_view kForm = "dddd-dd-dd";
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return std::nullopt;
  }
  const auto number = [&](std::size_t from, std::size_t length) {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  return FromFields(number(0, 4), number(5, 2), number(8, 2), 0, 0, 0);
}

std::optional<std::string> DateTime::DateText() const {
  using namespace std::chrono;
  const int year = static_cast<int>(year_month_day{sys_days(days(DayNumber()))}.year());
  // Checked before the cut to ten characters: "%04d" pads a year but never shortens it, so
  // 12024-05-14 would lose its last digit.
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return ToText().substr(0, 10);
}

DateTime DateTime::DeviceNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // The calendar fields carry whole seconds only, so the rest is measured separately and added
  // back.
  const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  // tm counts years from 1900 and months from 0. A leap second reads as 60, which FromFields
  // refuses, hence the cap at 59.
  const auto base = FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, std::min(local.tm_sec, 59));
  return base.value_or(DateTime{}) + fraction;
}

std::int64_t DateTime::DayNumber() const {
  // Floor, not truncation, keeps times before 1970 on the right day: -1 second is day -1, with
  // 86399 seconds of that day gone.
  return static_cast<std::int64_t>(std::floor(seconds / kSecondsPerDay));
}

double DateTime::SecondsOfDay() const {
  return seconds - static_cast<double>(DayNumber()) * kSecondsPerDay;
}

std::string DateTime::ToText() const {
  using namespace std::chrono;
  const year_month_day date{sys_days(days(DayNumber()))};
  // Dropping the fraction instead of rounding keeps 23:59:59.9 from turning into 24:00:00. A value
  // of 49510 prints as 13:45:10.
  const auto secondsOfDay = static_cast<long>(std::floor(SecondsOfDay()));
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), secondsOfDay / 3600, secondsOfDay / 60 % 60,
                secondsOfDay % 60);
  return text;
}

}  // namespace game::economy
