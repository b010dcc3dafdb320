#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

// The tests' one way to wait for something outside the frame loop: a loopback server, another
// thread, a socket peer. Such an answer takes real time, and headless frames take next to none,
// so a count of frames is no deadline: on a busy machine any count can pass before the answer.
namespace testsupport {

// Long enough for a loaded machine; a wait that is met ends at once.
inline constexpr double kGenerousSeconds = 30.0;

struct WallWait {
  bool met = false;                 // the condition held before the time ran out
  double longestStepSeconds = 0.0;  // a step that waited on the outside world shows up here
  explicit operator bool() const { return met; }
};

// Calls `step` (one frame) about 60 times a second of wall time until `condition` holds, checked
// after each step, or `seconds` of wall time have passed. The steps keep to the wall clock: after
// a stall the late ones follow at once, so a fixed-step world's time stays close to the time
// that has really passed, whatever else the machine is doing.
inline WallWait StepUntilAnswered(const std::function<void()>& step,
                                  const std::function<bool()>& condition,
                                  double seconds = kGenerousSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  const auto start = Clock::now();
  const auto giveUp =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  WallWait wait;
  for (auto due = start; Clock::now() < giveUp; due += frame) {
    std::this_thread::sleep_until(due);
    const auto before = Clock::now();
    step();
    wait.longestStepSeconds = std::max(
        wait.longestStepSeconds, std::chrono::duration<double>(Clock::now() - before).count());
    if (condition()) {
      wait.met = true;
      break;
    }
  }
  return wait;
}

// The same for anything stepped once a frame: a headless runner, a web client.
template <typename Steppable>
requires requires(Steppable& steppable) {
  steppable.Step();
}
WallWait StepUntilAnswered(Steppable& steppable, const std::function<bool()>& condition,
                           double seconds = kGenerousSeconds) {
  return StepUntilAnswered([&steppable] { steppable.Step(); }, condition, seconds);
}

}  // namespace testsupport
