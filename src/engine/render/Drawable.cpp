#include "engine/render/Drawable.h"

#include "engine/core/World.h"

namespace engine {

void Drawable::OnEnable() {
  world().RegisterDrawable(this);
}
void Drawable::OnDisable() {
  world().UnregisterDrawable(this);
}

}  // namespace engine
