#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace look {

// Keeps the coin balance in view whatever the window's shape: above the board on a tall screen,
// in the left margin beside the board (at its top) on a wide one, following resizes.
class LandscapeLayout : public engine::Component {
 public:
  // Runs after the camera fit of the frame, so it places by the fitted view.
  static constexpr int kExecutionOrder = 100;
  static constexpr float kMarginScale = 1.6f;

  engine::Ref<engine::GameObject> coinLabel;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> board;

  // Where the label goes for a view of that half height and aspect (width / height).
  static glm::vec3 CoinPlace(glm::vec3 portrait, float halfBoardWidth, float halfBoardHeight,
                             float viewHalfHeight, float aspect);

  void Start() override;
  void Update(float deltaTime) override;

 private:
  glm::vec3 portrait_{0.0f};
};

}  // namespace look
