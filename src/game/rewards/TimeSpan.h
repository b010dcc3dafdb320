#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::rewards {

// A length of time in seconds (a fraction included), with its text form: an optional "-", the
// days and a "." when there are whole days, then hours, minutes and seconds as two digits each
// ("09:05:00", "1.00:00:00", "-00:00:05").
struct TimeSpan {
  double seconds = 0.0;

  static TimeSpan FromHms(int hours, int minutes, int wholeSeconds) {
    return {hours * 3600.0 + minutes * 60.0 + wholeSeconds};
  }
  // The text form; a fraction of a second (".1234567", as older saves hold it) is accepted too.
  static std::optional<TimeSpan> Parse(const std::string& text);

  // Whole seconds, the fraction dropped toward zero.
  std::int64_t WholeSeconds() const;
  // True while a day, hour, minute or second part is still positive.
  bool HasWholePositivePart() const { return WholeSeconds() > 0; }
  std::string ToText() const;

  TimeSpan operator-(const TimeSpan& other) const { return {seconds - other.seconds}; }
};

}  // namespace game::rewards
