#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace qv {

// Runs a callback after a delay, or on every frame while the delay passes, and removes its
// whole object a quarter of a second after the delay. See CreateTheProgram and Update for the
// run counts of each mode.
class QVPeriodicFunction : public engine::Component {
 public:
  std::function<void()> action;
  float InitTime = 0.0f;
  float MinTime = 0.0f;  // gathered since the start; never reset
  bool isStart = false;
  int RunTimes = 0;  // 0: the plain variant
  bool ActionWhenTimeIsPassing = false;

  // Starts the function (RunTimes unchanged) and schedules the object's removal.
  void CreateTheProgram(std::function<void()> act, float Time,
                        bool actionWhenTimeIsPassing = false);
  void CreateTheProgram(std::function<void()> act, float Time, int Times,
                        bool actionWhenTimeIsPassing = false);

  void Update(float deltaTime) override;

 private:
  void Run() const;
};

}  // namespace qv
