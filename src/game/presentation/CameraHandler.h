#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace presentation {

// Keeps the board picture fully visible on a screen of any shape. On a screen at least as wide
// as the picture the camera shows the picture's height at once; on a narrower one it eases
// toward the size at which the picture's width fills the screen.
class CameraHandler : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  engine::Ref<engine::Camera> camera;
  float interpolationSpeed = 4.0f;
  float screenRatio = 0.0f;
  float targetRatio = 0.0f;
  float differenceInSize = 0.0f;

  void Start() override;
  void Update(float deltaTime) override;

 private:
  void TakeRatios();
  glm::ivec2 measuredScreen_{0};
};

}  // namespace presentation
