/*
 * Checks a clock that asks a web service for the time, keeps the answer as its base and adds the
 * seconds of the run to it, with the device's time as the base until a usable answer comes. The
 * parsing and date arithmetic tests need no world. The others put a clock in a headless world, set
 * its url before the first frame and step frames in real time while a loopback server answers.
 * Success is read from isTimeLoaded, while a request that fails is known to be over when the
 * world's scheduler is empty.
 */
#include <gtest/gtest.h>

#include "../support/WallClockWait.h"
#include "LoopbackServer.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/TimeZoneManager.h"

namespace {

using game::economy::DateTime;
using game::economy::TimeZoneManager;

// Calling value() on an impossible date throws, so a mistyped expectation ends the test instead of
// comparing against a wrong moment.
DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromFields(y, mo, d, h, mi, s).value();
}

// Once the date is read from the start, the first time found after it is taken and the rest is
// ignored: "2024-05-14/13:45:10/22:00:00" gives 13:45:10. Both parts must also exist on the
// calendar and the clock, so 30 February and hour 25 are refused.
TEST(TimeZoneManagerParse, ReadsTheDateAtTheStartAndTheFirstTimeAnywhere) {
  const struct {
    const char* text;
    bool parses;
    const char* reads;
  } cases[] = {
      {"2024-05-14/13:45:10", true, "2024-05-14 13:45:10"},
      {"2024-05-14 13:45:10", true, "2024-05-14 13:45:10"},
      {"2024-05-14/13:45:10/22:00:00", true, "2024-05-14 13:45:10"},
      {"2024-12-31/23:59:59\n", true, "2024-12-31 23:59:59"},
      {" 2024-05-14/13:45:10", false, ""},    // the date must come first
      {"13:45:10 on a fine day", false, ""},  // no date
      {"2024-05-14/", false, ""},             // no time
      {"2024-02-30/10:00:00", false, ""},     // no such day
      {"2024-05-14/25:00:00", false, ""},     // no such hour
      {"<html><body>2024</body></html>", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = TimeZoneManager::ParseDateTime(c.text);
    ASSERT_EQ(parsed.has_value(), c.parses);
    if (parsed) {
      EXPECT_EQ(parsed->ToText(), c.reads);
    }
  }
}

// 2024 is a leap year, so one day after 28 February is the 29th. DayNumber ignores the time of
// day: midnight on the 14th and 23:00 on the 15th are 47 hours apart but just one day number.
// ParseDate takes the whole text or nothing, so a missing zero or a trailing letter fails.
TEST(DateTimeValue, AddingSecondsCrossesMidnightMonthsAndYears) {
  EXPECT_EQ((At(2024, 12, 31, 23, 59, 59) + 2.0).ToText(), "2025-01-01 00:00:01");
  EXPECT_EQ((At(2024, 2, 28, 12, 0, 0) + 86400.0).ToText(), "2024-02-29 12:00:00");
  EXPECT_EQ(At(2024, 5, 14, 0, 0, 0).DayNumber() + 1, At(2024, 5, 15, 23, 0, 0).DayNumber());
  EXPECT_DOUBLE_EQ(At(2024, 5, 14, 13, 45, 10).SecondsOfDay(), 13 * 3600 + 45 * 60 + 10);
  EXPECT_EQ(DateTime::ParseDate("2024-05-14")->ToText(), "2024-05-14 00:00:00");
  for (const char* bad : {"2024-5-14", "2024-05-14x", "20240514", "2024-13-01", ""}) {
    EXPECT_FALSE(DateTime::ParseDate(bad).has_value()) << bad;
  }
}

class Clock : public ::testing::Test {
 protected:
  // The url is set after the component is added, so the clock must not need it before the first
  // frame.
  TimeZoneManager& MakeClock(const std::string& url) {
    auto& clock = runner.world().CreateGameObject("clock").AddComponent<TimeZoneManager>();
    clock.url = url;
    return clock;
  }
  // Steps frames in real time until the condition holds; false when it never does or when a
  // single frame took longer than a frame may (the request must never hold a frame up).
  bool StepRealTime(const std::function<bool()>& until) {
    const testsupport::WallWait wait = testsupport::StepUntilAnswered(runner, until);
    return wait.met && wait.longestStepSeconds < kLongestFrameSeconds;
  }
  // Frames are nominally 1/60 s, so half a second leaves room for a busy machine yet still catches
  // a request that blocks the frame, such as the three-second answer of "/slow".
  static constexpr double kLongestFrameSeconds = 0.5;

  engine::HeadlessRunner runner{1.0f / 60.0f};
};

TEST_F(Clock, WithoutAnAddressTheDeviceClockServesSilently) {
  engine::LogCapture log;
  // The clock takes its base from the device somewhere between these two readings, so the result
  // is held between both, each moved on by the run's seconds.
  const DateTime before = DateTime::DeviceNow();
  TimeZoneManager& clock = MakeClock("");
  const DateTime after = DateTime::DeviceNow();
  runner.Step(120);
  const double elapsed = engine::Time::realtimeSinceStartup();
  EXPECT_GE(clock.GetCurrentDateTime().seconds, before.seconds + elapsed);
  EXPECT_LE(clock.GetCurrentDateTime().seconds, after.seconds + elapsed);
  EXPECT_FALSE(clock.isTimeLoaded);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Clock, AGoodAnswerBecomesTheBaseAndTheRunsSecondsAreAdded) {
  webtest::LoopbackServer server;
  engine::LogCapture log;
  TimeZoneManager& clock = MakeClock(server.Url("/good"));
  ASSERT_TRUE(StepRealTime([&] { return clock.isTimeLoaded; }));
  ASSERT_TRUE(clock.isTimeLoaded);
  EXPECT_EQ(clock._timeData, "2024-05-14/13:45:10");
  EXPECT_EQ(clock._currentDate, "2024-05-14");
  // The stored time text stays as the service sent it; the moving time comes from
  // GetCurrentDateTime, which adds the run's seconds. The date is also given as one number, year *
  // 10000 + month * 100 + day.
  EXPECT_EQ(clock.getCurrentTimeNow(), "13:45:10");
  EXPECT_EQ(clock.getCurrentDateNow(), 20240514);
  EXPECT_DOUBLE_EQ(clock.GetCurrentDateTime().seconds,
                   At(2024, 5, 14, 13, 45, 10).seconds + engine::Time::realtimeSinceStartup());
  EXPECT_TRUE(log.Contains(spdlog::level::info, "Successfully Connected to Server"));
}

TEST_F(Clock, AnAnswerAfterThreeSecondsReadsTheServiceTimePlusThreeSeconds) {
  webtest::LoopbackServer server;
  TimeZoneManager& clock = MakeClock(server.Url("/slow"));
  ASSERT_TRUE(StepRealTime([&] { return clock.isTimeLoaded; }));
  ASSERT_TRUE(clock.isTimeLoaded);
  const double sinceService = clock.GetCurrentDateTime() - At(2024, 5, 14, 13, 45, 10);
  EXPECT_NEAR(sinceService, 3.0, 0.6);
  // The added half second lifts a reading just short of three seconds over the mark: 2.99 s
  // becomes 13:45:13.49, which still reads 13:45:13. The first 11 characters skipped are the date
  // and the space.
  EXPECT_EQ((clock.GetCurrentDateTime() + 0.5).ToText().substr(11), "13:45:13");
}

TEST_F(Clock, ABadOrHostileServiceLeavesTheDeviceClock) {
  webtest::LoopbackServer server;
  for (const char* path :
       {"/nodate", "/html", "/error", "/huge", "/endless", "/to-ftp", "/to-file", "/silent"}) {
    SCOPED_TRACE(path);
    // Each path gets its own world, because a second clock in one world removes itself and would
    // never send its request.
    engine::HeadlessRunner fresh{1.0f / 60.0f};
    auto& clock = fresh.world().CreateGameObject("clock").AddComponent<TimeZoneManager>();
    clock.url = server.Url(path);
    // Taken before the first frame and compared exactly afterwards, so even a small change of the
    // base by a failed answer is noticed.
    const DateTime base = clock._currentDateTime;
    // The silent server is cut off by the total timeout; each frame stays short meanwhile.
    const testsupport::WallWait wait = testsupport::StepUntilAnswered(
        fresh, [&] { return fresh.world().scheduler().Count() == 0; });
    EXPECT_TRUE(wait.met) << "the request never ended";
    EXPECT_LT(wait.longestStepSeconds, kLongestFrameSeconds);
    EXPECT_FALSE(clock.isTimeLoaded);
    EXPECT_EQ(clock._currentDateTime.seconds, base.seconds);
    EXPECT_TRUE(clock._timeData.empty());
  }
}

// The text parses as a date and time, so it becomes the base, but without a slash it is not split
// into its date and time parts. The time text therefore stays empty and isTimeLoaded stays false,
// although the connection is logged as a success.
TEST_F(Clock, ADateAndTimeWithoutASlashReplacesTheBaseButIsNotLoaded) {
  webtest::LoopbackServer server;
  engine::LogCapture log;
  TimeZoneManager& clock = MakeClock(server.Url("/noslash"));
  ASSERT_TRUE(StepRealTime([&] {
    // An empty scheduler could also mean that the request has not begun, so more than one frame
    // must have passed too.
    return runner.world().scheduler().Count() == 0 && runner.world().time().frameCount > 1;
  }));
  EXPECT_FALSE(clock.isTimeLoaded);
  EXPECT_EQ(clock._currentDateTime.seconds, At(2024, 5, 14, 13, 45, 10).seconds);
  EXPECT_TRUE(clock.getCurrentTimeNow().empty());
  EXPECT_TRUE(log.Contains("Successfully Connected to Server"));
}

TEST_F(Clock, LivesAcrossSceneLoadsAndASecondOneRemovesItself) {
  runner.RegisterScene(0, "menu", [](engine::World& world) {
    world.CreateGameObject("clock").AddComponent<TimeZoneManager>();
  });
  runner.RegisterScene(1, "match", [](engine::World& world) { world.CreateGameObject("board"); });
  ASSERT_TRUE(runner.LoadScene(0));
  runner.Step();
  TimeZoneManager* first = TimeZoneManager::instance.Get().Get();
  ASSERT_NE(first, nullptr);
  // A date far from the device's own marks the first clock, so the last check can tell that its
  // state survived and was not replaced by the second clock's.
  first->_currentDateTime = At(2030, 1, 1, 0, 0, 0);
  // The load is only requested here and carried out during the steps that follow, so the checks
  // must come after them.
  runner.world().RequestSceneLoad(1);
  runner.Step(2);
  ASSERT_EQ(TimeZoneManager::instance.Get().Get(), first);
  runner.world().RequestSceneLoad(0);  // the menu again: it brings a second clock
  runner.Step(2);
  EXPECT_EQ(TimeZoneManager::instance.Get().Get(), first);
  int clocks = 0;
  for (const auto& object : runner.world().Objects()) {
    if (object->GetComponent<TimeZoneManager>() != nullptr) ++clocks;
  }
  EXPECT_EQ(clocks, 1);
  EXPECT_EQ(TimeZoneManager::instance.Get()->_currentDateTime.DateText(), "2030-01-01");
}

}  // namespace
