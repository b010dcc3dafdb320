#pragma once

#include <functional>

#include "engine/core/WorldStatic.h"

namespace qv::QVUtilitys {

// Numbers the periodic functions' host objects, 1 to 999, then again from 1.
inline engine::WorldStatic<int> PF_ID{0};

// Makes a top-level object "QVPeriodicFunction<n>" and starts a plain periodic function on it.
void CreatePeriodicFunc(std::function<void()> action, float Time,
                        bool ActionWhenTimeIsPassing = false);
// The same with the given run count.
void CreatePeriodicFuncTimed(std::function<void()> action, float Time, int RunTimes,
                             bool ActionWhenTimeIsPassing = false);

}  // namespace qv::QVUtilitys
