/*
 * Counts how often periodic functions run in each frame and when their host object disappears.
 * RunPeriodic records one run of one function as a Trace, and the parameterised test compares that
 * record with the figures for each mode at two frame rates. Frame numbers are 1-based throughout,
 * while the vector in Trace starts at 0. The last test checks the numbering of the host names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "qv/util/QVUtilitysPeriodic.h"

namespace {

using qv::QVUtilitys::CreatePeriodicFunc;
using qv::QVUtilitys::CreatePeriodicFuncTimed;

// Runs of the action per frame, from the first frame until the host object has gone.
struct Trace {
  // Index 0 holds frame 1. The frame in which the host goes is included, so the size is also the
  // number of that frame.
  std::vector<int> runsPerFrame;
  int Total() const {
    int total = 0;
    for (int runs : runsPerFrame) total += runs;
    return total;
  }
  // Returns 0 when the action never ran, which cannot be mistaken for a frame, as those begin at
  // 1.
  int FirstFrameWithRuns() const {
    for (std::size_t i = 0; i < runsPerFrame.size(); ++i) {
      if (runsPerFrame[i] > 0) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  int LastFrameWithRuns() const {
    // Counts i from the size down to 1 and reads i - 1, so the unsigned index never drops below
    // zero and i is already the 1-based frame.
    for (std::size_t i = runsPerFrame.size(); i > 0; --i) {
      if (runsPerFrame[i - 1] > 0) return static_cast<int>(i);
    }
    return 0;
  }
};

// Runs a single function in a world of its own. runTimes has an effect only when timed is true,
// since the plain call does not take it.
Trace RunPeriodic(float frameTime, float seconds, int runTimes, bool whilePassing, bool timed) {
  engine::HeadlessRunner runner(frameTime);
  int runs = 0;
  auto action = [&runs] { ++runs; };
  if (timed) {
    CreatePeriodicFuncTimed(action, seconds, runTimes, whilePassing);
  } else {
    CreatePeriodicFunc(action, seconds, whilePassing);
  }
  Trace trace;
  // The cap ends the loop for a host that is never removed; the resulting size of 1000 then fails
  // the removal check.
  for (int frame = 0; frame < 1000; ++frame) {
    // Reset before each step, so that every entry holds the runs of one frame and not a running
    // sum.
    runs = 0;
    runner.Step(1);
    trace.runsPerFrame.push_back(runs);
    // The host is found by its name, which relies on the first function in a fresh runner getting
    // the number 1.
    if (runner.world().Find("QVPeriodicFunction1") == nullptr) break;
  }
  return trace;
}

// Frames (1-based) until the gathered time first exceeds `seconds`.
int FramesPast(float frameTime, float seconds) {
  // Floor plus one, not a ceiling, because the time must exceed the delay. With 0.25 s frames and
  // a 1 s delay, frame 4 only equals it, so the result is 5; with 1/15 s frames and 1.25 s, 18.75
  // gives 19.
  return static_cast<int>(std::floor(seconds / frameTime)) + 1;
}

struct Row {
  const char* name;
  bool whilePassing;
  bool timed;
  int runTimes;
};

class PeriodicRuns : public ::testing::TestWithParam<float> {};

// The table of run counts for each mode, at a fast and a slow frame rate. The first and last
// frames may differ by one from the exact figures because float time is gathered frame by frame.
TEST_P(PeriodicRuns, EachModeRunsAsItsRowSays) {
  const float dt = GetParam();
  const float delay = 1.0f;
  const int past = FramesPast(dt, delay);             // first frame past the delay
  const int removal = FramesPast(dt, delay + 0.25f);  // the frame the host goes
  const Row rows[] = {
      {"plain", false, false, 0},     {"timed 3", false, true, 3},
      {"timed -2", false, true, -2},  {"passing", true, false, 0},
      {"passing -1", true, true, -1}, {"passing timed 1", true, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Trace t = RunPeriodic(dt, delay, row.runTimes, row.whilePassing, row.timed);
    EXPECT_NEAR(static_cast<int>(t.runsPerFrame.size()), removal, 1) << "host removed at 1.25 s";
    // A positive count without whilePassing: all the runs fall into the first frame past the
    // delay, so "timed 3" shows 3 there and nothing in other frames.
    if (!row.whilePassing && row.runTimes >= 1) {
      EXPECT_EQ(t.Total(), row.runTimes);
      EXPECT_EQ(t.FirstFrameWithRuns(), t.LastFrameWithRuns()) << "all runs in one frame";
      EXPECT_NEAR(t.FirstFrameWithRuns(), past, 1);
    } else if (!row.whilePassing) {
      // Zero or negative counts repeat in each frame from the delay until removal. For -2 that is
      // 2 + 1 = 3 runs per frame.
      const int perFrame = std::abs(row.runTimes) + 1;
      EXPECT_NEAR(t.FirstFrameWithRuns(), past, 1);
      for (int frame = t.FirstFrameWithRuns(); frame <= t.LastFrameWithRuns(); ++frame) {
        EXPECT_EQ(t.runsPerFrame[static_cast<std::size_t>(frame - 1)],
                  row.runTimes == 0 ? 1 : perFrame);
      }
      EXPECT_EQ(t.LastFrameWithRuns(), static_cast<int>(t.runsPerFrame.size()));
    } else if (row.runTimes >= 1) {
      EXPECT_EQ(t.FirstFrameWithRuns(), 1);
      EXPECT_NEAR(t.LastFrameWithRuns(), past, 1) << "stops after the first frame past 1 s";
      EXPECT_EQ(t.Total(), t.LastFrameWithRuns()) << "once per frame";
    } else {
      EXPECT_EQ(t.FirstFrameWithRuns(), 1);
      EXPECT_EQ(t.Total(), static_cast<int>(t.runsPerFrame.size()))
          << "once per frame until removed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PeriodicRuns, ::testing::Values(1.0f / 60.0f, 1.0f / 15.0f));

TEST(Periodic, PlainFunctionAtSixtyFramesRunsAboutFifteenTimes) {
  const Trace t = RunPeriodic(1.0f / 60.0f, 1.0f, 0, false, false);
  EXPECT_NEAR(t.FirstFrameWithRuns(), 61, 1);
  // Runs go from about frame 61, the first past 1 s, to about frame 76, the first past 1.25 s.
  // That makes 15 or 16, which the tolerance covers.
  EXPECT_NEAR(t.Total(), 15, 1);
}

TEST(Periodic, HostNamesWrapAfterTheNineHundredNinetyNinth) {
  engine::HeadlessRunner runner;
  engine::LogCapture log;
  // With the single call below this makes 999 hosts. No frame is stepped in this test, so none of
  // them is removed and the names can be counted.
  for (int i = 0; i < 998; ++i) CreatePeriodicFunc([] {}, 0.0f);
  CreatePeriodicFunc([] {}, 0.0f);
  EXPECT_NE(runner.world().Find("QVPeriodicFunction999"), nullptr);
  EXPECT_FALSE(log.Contains("You use more than 999 periodicfunc() Entity!"));
  CreatePeriodicFunc([] {}, 0.0f);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "You use more than 999 periodicfunc() Entity!"));
  EXPECT_EQ(qv::QVUtilitys::PF_ID.Get(), 1);
  int named1 = 0;
  // Walks the whole list because Find hands back a single object and could not show that two share
  // the name.
  for (const auto& object : runner.world().Objects()) {
    if (object->Name() == "QVPeriodicFunction1") ++named1;
  }
  EXPECT_EQ(named1, 2) << "the 1000th host bears the number 1 again";
}

}  // namespace
