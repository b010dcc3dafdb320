#pragma once

#include "engine/core/Component.h"

namespace engine {

// Removes its object once the given game time has passed; the countdown stands still while
// the time scale is 0 or the object is inactive.
class RemoveAfterDelay : public Component {
 public:
  explicit RemoveAfterDelay(float delaySeconds) : secondsLeft(delaySeconds) {}
  float secondsLeft;
  // Late in the frame, so the object's other components still run in the frame it goes.
  static constexpr int kExecutionOrder = 1000;
  void Update(float deltaTime) override;
};

// Removes the object (with its children) `delaySeconds` of game time from now; a delay of 0 or
// less removes it at the end of this frame.
void Destroy(GameObject* object, float delaySeconds);

}  // namespace engine
