// Stored dates and the time service's answer are read only in their exact digits, and a date
// whose year the four digits cannot hold is never written.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/DateTime.h"
#include "game/economy/TimeZoneManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/DailyRewardTimer.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::economy::DateTime;

TEST(DateText, OnlyTheExactDigitsOfTheFormAreADate) {
  const struct {
    const char* text;
    bool good;
  } cases[] = {{"2024-05-14", true},  {"0000-01-01", true},  {"9999-12-31", true},
               {"2024-02-29", true},  {"2023-02-29", false}, {"+024-02-20", false},
               {"2024- 5-14", false}, {"2024-+5-+4", false}, {" 024-05-14", false},
               {"2024-5-14", false},  {"20240514", false},   {"2024-05-1x", false},
               {"-024-05-14", false}, {"2024/05/14", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTime::ParseDate(c.text).has_value(), c.good);
    const std::string answer = std::string(c.text) + "/13:45:10";
    EXPECT_EQ(game::economy::TimeZoneManager::ParseDateTime(answer).has_value(), c.good);
  }
  EXPECT_DOUBLE_EQ(DateTime::ParseDate("2024-05-14")->seconds,
                   DateTime::FromFields(2024, 5, 14, 0, 0, 0)->seconds);
}

TEST(DateText, AYearBeyondFourDigitsHasNoDateText) {
  const DateTime last = DateTime::FromFields(9999, 12, 31, 23, 59, 59).value();
  EXPECT_EQ(last.DateText(), "9999-12-31");
  EXPECT_EQ((last + 1.0).DateText(), std::nullopt) << "the year 10000";
  EXPECT_EQ(DateTime::FromFields(-1, 12, 31, 0, 0, 0)->DateText(), std::nullopt);
}

// A reward claimed when the clock reads the year 10000: its wait starts from the time of day
// alone, with no date cut short to "10000-01-0", and the next run reads the timer.
TEST(DateText, AClaimPastTheLastYearStoresNoCutShortDate) {
  using qv::QVPrefs;
  engine::HeadlessRunner runner;
  QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  auto& clock =
      runner.world().CreateGameObject("clock").AddComponent<game::economy::TimeZoneManager>();
  const DateTime past = DateTime::FromFields(9999, 12, 31, 23, 59, 59).value() + 5.0;
  clock._currentDateTime = DateTime{past.seconds - engine::Time::realtimeSinceStartup()};
  QVPrefs::SetInt(keys::TimerSeted.text, 1);
  QVPrefs::SetString(keys::StartingTime.text, "00:00:00");
  QVPrefs::SetString(keys::EndingTime.text, "00:00:01");
  QVPrefs::SetString(keys::StartingDate.text, "9999-12-30");
  auto& object = runner.world().CreateGameObject("daily");
  object.SetActive(false);
  auto& daily = object.AddComponent<game::rewards::DailyRewardSystem>();
  object.SetActive(true);
  runner.Step(2);
  ASSERT_TRUE(daily.isTimeCompleted);
  daily.TakeReward();
  EXPECT_EQ(QVPrefs::GetInt("Day 1"), 1);
  EXPECT_FALSE(QVPrefs::HasKey(keys::StartingDate.text))
      << QVPrefs::GetString(keys::StartingDate.text);
  EXPECT_TRUE(game::rewards::ReadDailyRewardTimer(clock.GetCurrentDateTime()).has_value());
}

}  // namespace
