/*
 * Checks when a routine resumes after each kind of wait and what ends it for good. Runner's
 * routines write their progress, mostly with the frame number, into its log; a test starts one
 * with StartCoroutine, steps the host and compares the log. StartCoroutine itself runs the body up
 * to the first wait, so entries made before any step carry frame 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::Component;
using engine::Routine;

// Runs one of several routines and records the frame of every step.
class Runner : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Seconds(float s) {
    log.push_back("begin@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitForSeconds(s);
    log.push_back("end@" + std::to_string(engine::Time::frameCount()));
  }
  // Never finishes by itself, so it serves to show that something else stopped it.
  Routine EveryFrame() {
    for (;;) {
      log.push_back("tick@" + std::to_string(engine::Time::frameCount()));
      co_await engine::NextFrame{};
    }
  }
  Routine EndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // updates is read on resuming, not on starting, so it includes whatever has updated in this
    // frame.
    log.push_back("eof updates=" + std::to_string(updates));
  }
  Routine Until() {
    // The predicate captures this, so it must not be polled once the component is gone.
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("flag@" + std::to_string(engine::Time::frameCount()));
  }
  void Update(float) override { ++updates; }
  int updates = 0;
};

// Counts updates; the end-of-frame check needs another component updating after the routine's.
class LateCounter : public Component {
 public:
  // Has to be set before the first frame, because Update uses it without a null test.
  Runner* runner = nullptr;
  void Update(float) override { ++runner->updates; }
};

TEST(Routines, RunAtOnceToTheFirstWaitThenWaitScaledSeconds) {
  engine::HeadlessRunner host(0.1f);
  auto& r = host.world().CreateGameObject("r").AddComponent<Runner>();
  r.StartCoroutine(r.Seconds(0.35f));
  EXPECT_EQ(r.log, std::vector<std::string>{"begin@0"});
  // At 0.1 s a frame, three steps make 0.3 s, still short of 0.35; the fourth makes 0.4 s, so the
  // wait ends in frame 4.
  host.Step(3);
  EXPECT_EQ(r.log.size(), 1u);
  host.Step(1);
  EXPECT_EQ(r.log.back(), "end@4");
}

TEST(Routines, SecondsStandStillWhileTimeScaleIsZero) {
  engine::HeadlessRunner host(0.1f);
  auto& r = host.world().CreateGameObject("r").AddComponent<Runner>();
  engine::Time::SetTimeScale(0.0f);
  r.StartCoroutine(r.Seconds(0.05f));
  // At normal scale these 100 frames would last 10 s, far beyond the 0.05 s wait.
  host.Step(100);
  EXPECT_EQ(r.log.size(), 1u) << "paused time must not advance a wait";
  engine::Time::SetTimeScale(1.0f);
  host.Step(1);
  EXPECT_EQ(r.log.size(), 2u);
}

TEST(Routines, NextFrameResumesOncePerFrame) {
  engine::HeadlessRunner host;
  auto& r = host.world().CreateGameObject("r").AddComponent<Runner>();
  r.StartCoroutine(r.EveryFrame());
  // Three steps give four entries, because tick@0 was already written by StartCoroutine.
  host.Step(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"tick@0", "tick@1", "tick@2", "tick@3"}));
}

TEST(Routines, EndOfFrameRunsAfterEveryUpdate) {
  engine::HeadlessRunner host;
  auto& r = host.world().CreateGameObject("r").AddComponent<Runner>();
  // late is created after r and so updates after it. A routine resumed straight after its owner's
  // Update would report updates=1.
  host.world().CreateGameObject("late").AddComponent<LateCounter>().runner = &r;
  r.StartCoroutine(r.EndOfFrame());
  host.Step(1);
  EXPECT_EQ(r.log, std::vector<std::string>{"eof updates=2"});
}

TEST(Routines, WaitUntilChecksOncePerFrame) {
  engine::HeadlessRunner host;
  auto& r = host.world().CreateGameObject("r").AddComponent<Runner>();
  r.StartCoroutine(r.Until());
  host.Step(2);
  // Raised between frames 2 and 3, the flag is noticed when frame 3 polls the predicate.
  r.flag = true;
  host.Step(1);
  EXPECT_EQ(r.log, std::vector<std::string>{"flag@3"});
}

TEST(Routines, StoppedOwnerNeverResumes) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*stop)(engine::GameObject&, Runner&, engine::RoutineId);
  };
  const Case cases[] = {
      {"deactivated",
       [](engine::GameObject& go, Runner&, engine::RoutineId) { go.SetActive(false); }},
      {"removed", [](engine::GameObject& go, Runner&, engine::RoutineId) { engine::Destroy(&go); }},
      {"stopped",
       [](engine::GameObject&, Runner& r, engine::RoutineId id) { r.StopCoroutine(id); }},
  };
  for (const Case& c : cases) {
    engine::HeadlessRunner host;
    engine::GameObject& go = host.world().CreateGameObject("r");
    auto& r = go.AddComponent<Runner>();
    const engine::RoutineId id = r.StartCoroutine(r.EveryFrame());
    host.Step(1);
    const std::size_t before = r.log.size();
    c.stop(go, r, id);
    if (std::string(c.name) == "removed") {
      host.Step(5);
      EXPECT_EQ(host.world().scheduler().Count(), 0u) << c.name;
      continue;  // the component is gone; its log went with it
    }
    host.Step(5);
    EXPECT_EQ(r.log.size(), before) << c.name;
    // A count of zero shows that the routine was dropped from the scheduler, not merely passed
    // over in each frame.
    EXPECT_EQ(host.world().scheduler().Count(), 0u) << c.name;
    if (std::string(c.name) == "deactivated") {
      go.SetActive(true);
      host.Step(2);
      EXPECT_EQ(r.log.size(), before) << "reactivation does not restart a stopped routine";
    }
  }
}

TEST(Routines, InactiveObjectCannotStartOne) {
  engine::HeadlessRunner host;
  engine::GameObject& go = host.world().CreateGameObject("r");
  auto& r = go.AddComponent<Runner>();
  go.SetActive(false);
  // An id of 0 means that nothing was started. The empty log also shows that calling EveryFrame()
  // only creates the routine: its body does not begin until StartCoroutine accepts it.
  EXPECT_EQ(r.StartCoroutine(r.EveryFrame()), 0u);
  EXPECT_TRUE(r.log.empty());
}

}  // namespace
