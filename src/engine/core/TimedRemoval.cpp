/*
 * Destroys objects at once or after a countdown in scaled time, run by a component added to the
 * object.
 */
#include "engine/core/TimedRemoval.h"

#include "engine/core/World.h"

namespace engine {

void RemoveAfterDelay::Update(float deltaTime) {
  secondsLeft -= deltaTime;
  if (secondsLeft <= 0.0f) world().Destroy(&gameObject());
}

void Destroy(GameObject* object, float delaySeconds) {
  if (object == nullptr || object->IsDestroyPending()) return;
  if (delaySeconds <= 0.0f) {
    object->world().Destroy(object);
    return;
  }
  // Each call adds its own countdown; the first to run out removes the object.
  object->AddComponent<RemoveAfterDelay>(delaySeconds);
}

}  // namespace engine
