/*
 * Starts periodic functions on host objects made for them. Each call creates a new numbered host,
 * adds the component and hands it the callback; the component also schedules the host's removal,
 * so the caller gets nothing back to clean up.
 */
#include "qv/util/QVUtilitysPeriodic.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "qv/util/QVPeriodicFunction.h"

namespace qv::QVUtilitys {

namespace {

QVPeriodicFunction& NewHost() {
  int& id = PF_ID.Get();
  // Tested before the increment: 998 still leads to 999, while 999 restarts at 1.
  if (id > 998) {
    engine::Debug::LogWarning("You use more than 999 periodicfunc() Entity!");
    id = 0;
  }
  ++id;
  engine::GameObject& host =
      engine::World::Current().CreateGameObject("QVPeriodicFunction" + std::to_string(id));
  return host.AddComponent<QVPeriodicFunction>();
}

}  // namespace

void CreatePeriodicFunc(std::function<void()> action, float Time, bool ActionWhenTimeIsPassing) {
  NewHost().CreateTheProgram(std::move(action), Time, ActionWhenTimeIsPassing);
}

void CreatePeriodicFuncTimed(std::function<void()> action, float Time, int RunTimes,
                             bool ActionWhenTimeIsPassing) {
  NewHost().CreateTheProgram(std::move(action), Time, RunTimes, ActionWhenTimeIsPassing);
}

}  // namespace qv::QVUtilitys
