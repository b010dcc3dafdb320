#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
}

namespace presentation {

// Sets the frame pacing when it wakes: vertical sync off and the target frame rate. For testing,
// a slider can set the target while the game runs (-1 is the platform's default rate).
class FrameRateManager : public engine::Component {
 public:
  bool IsDebugging = false;
  int TargetFrameRate = 60;
  engine::Ref<engine::ui::Slider> debuggingSlider;

  void Awake() override;
};

}  // namespace presentation
