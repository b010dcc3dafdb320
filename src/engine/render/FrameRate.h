#pragma once

#include "engine/core/WorldStatic.h"

namespace engine {

// Frame pacing of a world's window: the target frame rate (-1 for the platform's default) and
// the vertical sync count (0 = off). The windowed run loop reads them every frame; headless
// worlds ignore them.
struct FrameRate {
  static inline WorldStatic<int> targetFrameRate{-1};
  static inline WorldStatic<int> vSyncCount{1};

  static void SetTargetFrameRate(int fps) { targetFrameRate.Get() = fps; }
  static void SetVSyncCount(int count) { vSyncCount.Get() = count < 0 ? 0 : count; }
};

}  // namespace engine
