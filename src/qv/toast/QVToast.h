#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Sprite.h"

namespace qv {

// A short message in a half-transparent black box near the bottom of the screen for two
// seconds. Each toast builds its own overlay at run time and ends itself through periodic
// functions.
class QVToast {
 public:
  // Stacking position of the next toast (0 = lowest).
  static inline engine::WorldStatic<int> index{0};
  // The overlay of the most recent toast; empty once it has been removed.
  static inline engine::WorldStatic<engine::Ref<engine::GameObject>> ToastCanvas{};
  // The toast overlays made so far, as the toasts' ends and overflows leave them.
  static inline engine::WorldStatic<std::vector<engine::Ref<engine::GameObject>>> canvas{};

  // Pixels above the screen's bottom edge of the lowest toast's centre.
  static constexpr float kBaseHeight = 256.0f;
  static constexpr float kSeconds = 2.0f;

  static void MakeToast(const std::string& message, bool onlyOneInstance = true,
                        float fontSize = 10.0f, int maxAllowedToasts = 10,
                        engine::ui::SpriteRef icon = {});
};

}  // namespace qv
