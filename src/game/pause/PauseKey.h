#pragma once

#include "engine/core/Component.h"

namespace game::pause {

// The back key (Escape) of the match: it pauses the match through the pause menu on its
// object, and resumes it when paused.
class PauseKey : public engine::Component {
 public:
  void Update(float deltaTime) override;
};

}  // namespace game::pause
