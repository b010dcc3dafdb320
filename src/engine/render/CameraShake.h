#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace engine {

// Shakes a list of cameras for a while, strongest at first. Several shakes add up; each takes
// back exactly the offset it gave, so the cameras end where they were.
class CameraShake : public Component {
 public:
  std::vector<Ref<Camera>> cameras;
  float duration = 0.45f;
  float magnitude = 0.25f;  // world units

  void Start() override;
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  void Apply(glm::vec3 offset);
  RandomGenerator random_;
  glm::vec3 applied_{0.0f};
  float elapsed_ = 0.0f;
};

}  // namespace engine
