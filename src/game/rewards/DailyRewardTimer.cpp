/*
 * Tells from the save alone whether the daily reward is due, without needing the panel.
 * ReadDailyRewardTimer rebuilds the wait from the preference keys that the panel writes, and
 * DailyRewardClaimable compares it with the given time. Nothing is written here: a missing date is
 * worked out in memory and reported through hadDate.
 */
#include "game/rewards/DailyRewardTimer.h"

#include "game/economy/TimeZoneManager.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::rewards {

namespace {
using qv::QVPrefs;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

economy::DateTime DailyRewardNow() {
  if (economy::TimeZoneManager* clock = economy::TimeZoneManager::instance.Get().Get()) {
    return clock->GetCurrentDateTime();
  }
  return economy::DateTime::DeviceNow();
}

std::optional<DailyRewardTimer> ReadDailyRewardTimer(economy::DateTime now) {
  if (QVPrefs::GetInt(keys::TimerSeted.text, keys::TimerSeted.readerDefault) == 0) {
    return std::nullopt;
  }
  const auto start = TimeSpan::Parse(
      QVPrefs::GetString(keys::StartingTime.text, keys::StartingTime.readerDefault));
  const auto end =
      TimeSpan::Parse(QVPrefs::GetString(keys::EndingTime.text, keys::EndingTime.readerDefault));
  if (!start || !end || start->seconds < 0.0 || start->seconds >= kSecondsPerDay) {
    return std::nullopt;
  }
  DailyRewardTimer timer{*start, *end, {}, false};
  const auto date = economy::DateTime::ParseDate(
      QVPrefs::GetString(keys::StartingDate.text, keys::StartingDate.readerDefault));
  if (date) {
    timer.startedAt = *date + start->seconds;
    timer.hadDate = true;
  } else {
    const double today = static_cast<double>(now.DayNumber()) * kSecondsPerDay;
    timer.startedAt = economy::DateTime{today + start->seconds};
    // A stored 22:00 read at 06:00 lies ahead today, so it becomes yesterday's 22:00, eight hours
    // ago.
    if (timer.startedAt.seconds > now.seconds) timer.startedAt.seconds -= kSecondsPerDay;
  }
  return timer;
}

bool DailyRewardClaimable(economy::DateTime now, const TimeSpan& firstRunWait) {
  const auto timer = ReadDailyRewardTimer(now);
  // Without a readable wait, only a firstRunWait with nothing left makes the reward claimable.
  return WaitIsOver(timer ? timer->Remaining(now) : firstRunWait);
}

}  // namespace game::rewards
