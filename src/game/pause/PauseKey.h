#pragma once

#include "engine/input/BackKeyHandler.h"

namespace game::pause {

// The back key (Escape) of the match: it pauses the match through the pause menu on its
// object, and resumes it when paused. Anything opened over the match takes the key first.
class PauseKey : public engine::BackKeyHandler {
 public:
  void OnBack() override;
};

}  // namespace game::pause
