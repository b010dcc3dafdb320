#include "qv/util/QVPeriodicFunction.h"

#include <cstdlib>

#include "engine/core/TimedRemoval.h"

namespace qv {

void QVPeriodicFunction::CreateTheProgram(std::function<void()> act, float Time,
                                          bool actionWhenTimeIsPassing) {
  MinTime = 0.0f;
  action = std::move(act);
  InitTime = Time;
  isStart = true;
  ActionWhenTimeIsPassing = actionWhenTimeIsPassing;
  // The removal ends the function whatever its mode.
  engine::Destroy(&gameObject(), Time + 0.25f);
}

void QVPeriodicFunction::CreateTheProgram(std::function<void()> act, float Time, int Times,
                                          bool actionWhenTimeIsPassing) {
  RunTimes = Times;
  CreateTheProgram(std::move(act), Time, actionWhenTimeIsPassing);
}

void QVPeriodicFunction::Run() const {
  if (action) action();
}

void QVPeriodicFunction::Update(float deltaTime) {
  if (!isStart) return;
  if (ActionWhenTimeIsPassing) {
    Run();
    MinTime += deltaTime;
    if (MinTime > InitTime && RunTimes >= 1) isStart = false;
    return;
  }
  MinTime += deltaTime;
  if (MinTime <= InitTime) return;
  if (RunTimes == 0) {
    Run();
    return;
  }
  // |RunTimes| + 1 passes; the pass at RunTimes - 1 stops the function instead of running, so
  // a positive count runs RunTimes times once, a negative one |RunTimes| + 1 times per frame.
  const int passes = std::abs(RunTimes);
  for (int i = 0; i <= passes; ++i) {
    if (i == RunTimes - 1) {
      isStart = false;
    } else {
      Run();
    }
  }
}

}  // namespace qv
