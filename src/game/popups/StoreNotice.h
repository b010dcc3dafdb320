#pragma once

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"

namespace game::popups {

// Tells the player once per run, in a warning box, what went wrong loading the save file (for
// example that this run cannot save). It waits while another pop-up is on screen.
class StoreNotice : public engine::Component {
 public:
  static inline engine::WorldStatic<bool> shown{false};
  void Update(float deltaTime) override;
};

}  // namespace game::popups
