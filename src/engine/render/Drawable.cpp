/*
 * Lists a drawable with its world while it is enabled, and gives it zero-size bounds by default.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Bounds Drawable::WorldBounds() const {
  return {transform().Position(), glm::vec3(0.0f)};
}

void Drawable::OnEnable() {
  world().RegisterDrawable(this);
}
void Drawable::OnDisable() {
  world().UnregisterDrawable(this);
}

}  // namespace engine
