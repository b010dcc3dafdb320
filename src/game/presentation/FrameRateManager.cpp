#include "game/presentation/FrameRateManager.h"

#include "engine/render/FrameRate.h"

namespace presentation {

void FrameRateManager::Awake() {
  engine::FrameRate::SetVSyncCount(0);
  engine::FrameRate::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace presentation
