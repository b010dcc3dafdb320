/*
 * Settings take effect once, at wake-up, and the slider's listener then changes the same
 * engine-wide target.
 */
#include "game/presentation/FrameRateManager.h"

#include "engine/render/FrameRate.h"
#include "engine/ui/Slider.h"

namespace presentation {

void FrameRateManager::Awake() {
  if (IsDebugging) {
    if (engine::ui::Slider* slider = debuggingSlider.Get()) {
      slider->SetMinValue(-1.0f);
      slider->SetMaxValue(999.0f);
      slider->onValueChanged.AddListener(
          [](float value) { engine::FrameRate::SetTargetFrameRate(static_cast<int>(value)); });
    }
  }
  // With vertical sync on, the display's refresh would pace the frames too.
  engine::FrameRate::SetVSyncCount(0);
  engine::FrameRate::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace presentation
