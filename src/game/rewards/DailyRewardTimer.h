#pragma once

#include <optional>

#include "game/economy/DateTime.h"
#include "game/rewards/TimeSpan.h"

namespace game::rewards {

// The daily rewards' wait as the save holds it: when it began and how long it lasts.
struct DailyRewardTimer {
  TimeSpan startingTime;  // time of day the wait began
  TimeSpan endingTime;    // length of the wait
  economy::DateTime startedAt;
  bool hadDate = false;  // false for a save that kept only the time of day

  TimeSpan Remaining(economy::DateTime now) const { return endingTime - TimeSpan{now - startedAt}; }
};

// The trusted clock's time, or the device's when there is no trusted clock.
economy::DateTime DailyRewardNow();

// The stored wait; none when it was never set or a key is missing or unreadable. A save that
// kept only a time of day began its wait at the latest moment with that time of day.
std::optional<DailyRewardTimer> ReadDailyRewardTimer(economy::DateTime now);

// True once nothing of the wait is left.
inline bool WaitIsOver(const TimeSpan& remaining) {
  return !remaining.HasWholePositivePart();
}

// True when the next daily reward can be claimed now: the stored wait has run out or, with no
// readable wait stored, the wait that the panel's next opening sets (`firstRunWait`, the
// current reward's) is nothing.
bool DailyRewardClaimable(economy::DateTime now, const TimeSpan& firstRunWait);

}  // namespace game::rewards
