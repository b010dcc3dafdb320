#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine is waiting for. Awaiters only record this; the world's scheduler
// decides when the routine resumes.
struct RoutineWait {
  enum class Kind : std::uint8_t { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };
  Kind kind = Kind::NextFrame;
  double until = 0.0;               // for the two time kinds
  std::function<bool()> condition;  // for Condition: resume once it returns true
};

// Return type of a routine (a C++20 coroutine). A routine is started with
// Component::StartCoroutine, which hands it to the world.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
double ScaledTimeNow();
double RealTimeNow();

template <typename Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { static_cast<Derived*>(this)->Record(h.promise().wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
  void Record(RoutineWait& w) const { w = {RoutineWait::Kind::NextFrame, 0.0, {}}; }
};

// Resumes once scaled time has advanced by the given seconds (stands still while paused).
struct WaitForSeconds : detail::WaitAwaiter<WaitForSeconds> {
  explicit WaitForSeconds(float s) : seconds(s) {}
  void Record(RoutineWait& w) const {
    w = {RoutineWait::Kind::ScaledTime, detail::ScaledTimeNow() + seconds, {}};
  }
  float seconds;
};

// Resumes once real time has advanced by the given seconds, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitForSecondsRealtime> {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void Record(RoutineWait& w) const {
    w = {RoutineWait::Kind::RealTime, detail::RealTimeNow() + seconds, {}};
  }
  float seconds;
};

// Resumes at the end of the frame, after every update, routine and the drawing.
struct WaitForEndOfFrame : detail::WaitAwaiter<WaitForEndOfFrame> {
  void Record(RoutineWait& w) const { w = {RoutineWait::Kind::EndOfFrame, 0.0, {}}; }
};

// Resumes on the first frame the condition holds (checked once per frame).
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void Record(RoutineWait& w) { w = {RoutineWait::Kind::Condition, 0.0, std::move(condition)}; }
  std::function<bool()> condition;
};

// Resumes when an asynchronous operation (anything with IsDone()) has finished. The routine
// shares ownership of the operation, so it cannot vanish while being waited on.
template <typename Operation>
WaitUntil WaitFor(std::shared_ptr<Operation> operation) {
  return WaitUntil([op = std::move(operation)] { return op->IsDone(); });
}

}  // namespace engine
