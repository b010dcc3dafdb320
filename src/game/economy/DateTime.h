#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::economy {

// A local date and time without a time zone: seconds (a fraction included) since
// 1970-01-01 00:00:00 on the same wall clock. Adding seconds moves across midnight and months.
struct DateTime {
  double seconds = 0.0;

  // The date and time when every field is in range, otherwise none.
  static std::optional<DateTime> FromFields(int year, int month, int day, int hours, int minutes,
                                            int wholeSeconds);
  // The years that the four digits of a date's text can hold.
  static constexpr int kFirstYear = 0;
  static constexpr int kLastYear = 9999;

  // Midnight of a "2024-05-14" date (exactly four, two and two digits), or none when the text
  // is not such a date.
  static std::optional<DateTime> ParseDate(const std::string& text);
  // The device's local date and time now.
  static DateTime DeviceNow();

  // Days since 1970-01-01 (negative before it).
  std::int64_t DayNumber() const;
  // Seconds since this day's midnight.
  double SecondsOfDay() const;
  // "2024-05-14 13:45:10", whole seconds.
  std::string ToText() const;
  // "2024-05-14"; none when the year is outside the four digits, so that no cut-short date is
  // ever stored.
  std::optional<std::string> DateText() const;

  DateTime operator+(double more) const { return {seconds + more}; }
  double operator-(const DateTime& other) const { return seconds - other.seconds; }
};

}  // namespace game::economy
