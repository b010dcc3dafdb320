/*
 * Adds a fading random offset to the listed cameras and withdraws it when time runs out or the
 * component is disabled.
 */
#include "engine/render/CameraShake.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void CameraShake::Start() {
  const glm::vec3 p = transform().Position();
  // A private seed leaves the world's random sequence untouched.
  random_.InitState(static_cast<std::uint32_t>(world().time().frameCount) * 747796405u ^
                    std::bit_cast<std::uint32_t>(p.x));
}

void CameraShake::Update(float deltaTime) {
  elapsed_ += deltaTime;
  if (elapsed_ >= duration) {
    Apply(glm::vec3(0.0f));
    return;
  }
  const float strength = magnitude * (1.0f - elapsed_ / duration);
  const glm::vec3 jitter = random_.InsideUnitSphere();
  Apply(glm::vec3(jitter.x, jitter.y, 0.0f) * strength);
}

void CameraShake::OnDisable() {
  Apply(glm::vec3(0.0f));
}

void CameraShake::Apply(glm::vec3 offset) {
  for (const Ref<Camera>& ref : cameras) {
    if (Camera* cam = ref.Get()) {
      Transform& t = cam->transform();
      t.SetPosition(t.Position() - applied_ + offset);
    }
  }
  // Updated only after the loop, because each camera must first give back the same previous
  // offset.
  applied_ = offset;
}

}  // namespace engine
