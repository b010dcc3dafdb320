/*
 * Converts between calendar fields, text and a single count of seconds. Parsing and the device
 * clock both go through FromFields, which does the range checks, while the way back splits the
 * count into a day number and the seconds within that day.
 */
#include "game/economy/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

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
  // Values below 1 are tested on their own because the casts above turn a negative number into a
  // large unsigned one. The ok() test refuses days the month lacks, such as 30 February.
  if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || wholeSeconds < 0 ||
      wholeSeconds > 59) {
    return std::nullopt;
  }
  const double days = static_cast<double>(sys_days(date).time_since_epoch().count());
  // 1970-01-02 01:01:05 gives 86400 + 3600 + 60 + 5 = 90065.
  return DateTime{days * kSecondsPerDay + hours * 3600.0 + minutes * 60.0 + wholeSeconds};
}

std::optional<DateTime> DateTime::ParseDate(const std::string& text) {
  int year = 0;
  int month = 0;
  int day = 0;
  char tail = 0;
  // Exactly 3 conversions means that nothing was left for the %c after the day. The length test
  // refuses short forms such as "2024-5-14".
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) {
    return std::nullopt;
  }
  return FromFields(year, month, day, 0, 0, 0);
}

DateTime DateTime::DeviceNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  // A leap second may be reported as 60, which FromFields would refuse, so it is held at 59.
  const auto base = FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, std::min(local.tm_sec, 59));
  return base.value_or(DateTime{}) + fraction;
}

std::int64_t DateTime::DayNumber() const {
  // Rounding down, not toward zero, keeps times before 1970 on the right day: -1 second is day -1,
  // and SecondsOfDay then gives 86399, or 23:59:59.
  return static_cast<std::int64_t>(std::floor(seconds / kSecondsPerDay));
}

double DateTime::SecondsOfDay() const {
  return seconds - static_cast<double>(DayNumber()) * kSecondsPerDay;
}

std::string DateTime::ToText() const {
  using namespace std::chrono;
  const year_month_day date{sys_days(days(DayNumber()))};
  const auto secondsOfDay = static_cast<long>(std::floor(SecondsOfDay()));
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), secondsOfDay / 3600, secondsOfDay / 60 % 60,
                secondsOfDay % 60);
  return text;
}

}  // namespace game::economy
