#pragma once

#include "engine/core/Component.h"

namespace presentation {

// Sets the frame pacing when it wakes: vertical sync off and the target frame rate.
class FrameRateManager : public engine::Component {
 public:
  bool IsDebugging = false;
  int TargetFrameRate = 60;

  void Awake() override;
};

}  // namespace presentation
