/*
 * Moves and scales the coin label each frame to suit the window's aspect. Start stores the label's
 * built position before Update first moves it, and CoinPlace picks between that position and the
 * left margin.
 */
#include "content/look/LandscapeLayout.h"

#include "engine/input/Input.h"

namespace look {

glm::vec3 LandscapeLayout::CoinPlace(glm::vec3 portrait, float halfBoardWidth,
                                     float halfBoardHeight, float viewHalfHeight, float aspect) {
  const float viewHalfWidth = viewHalfHeight * aspect;
  // Too narrow a margin to hold the label: it stays above the board.
  if (viewHalfWidth - halfBoardWidth < 3.0f) return portrait;
  // Midway between the view's edge and the board's edge, with both centred on x = 0: half widths
  // of 10 and 5 give x = -7.5.
  return {-(viewHalfWidth + halfBoardWidth) * 0.5f, halfBoardHeight - 1.0f, portrait.z};
}

void LandscapeLayout::Start() {
  if (const engine::GameObject* label = coinLabel.Get())
    portrait_ = label->transform().LocalPosition();
}

void LandscapeLayout::Update(float /*deltaTime*/) {
  engine::GameObject* label = coinLabel.Get();
  const engine::Camera* view = camera.Get();
  const engine::SpriteRenderer* art = board.Get();
  const glm::ivec2 screen = engine::Input::ScreenSize();
  if (label == nullptr || view == nullptr || art == nullptr || screen.y <= 0) return;
  const glm::vec2 half = art->bounds().size * 0.5f;
  const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // CoinPlace returns portrait_ unchanged for a narrow margin, so the exact comparison below can
  // tell which place was chosen.
  const glm::vec3 place = CoinPlace(portrait_, half.x, half.y, view->orthographicSize, aspect);
  label->transform().SetLocalPosition(place);
  // The margin has room for a larger label.
  label->transform().SetLocalScale(glm::vec3(place == portrait_ ? 1.0f : kMarginScale));
}

}  // namespace look
