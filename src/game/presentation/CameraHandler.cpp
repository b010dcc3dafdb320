/*
 * Fits the orthographic camera to the target picture. TakeRatios measures screen and picture at
 * the start and after each change of screen size, and Update turns those ratios into a camera size
 * every frame.
 */
#include "game/presentation/CameraHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/presentation/Motion.h"

namespace presentation {

void CameraHandler::Start() {
  TakeRatios();
}

void CameraHandler::TakeRatios() {
  const engine::SpriteRenderer* picture = target.Get();
  measuredScreen_ = engine::Input::ScreenSize();
  if (picture == nullptr || measuredScreen_.y <= 0) return;
  const engine::Bounds2D b = picture->bounds();
  if (b.size.y <= 0.0f) return;
  screenRatio = static_cast<float>(measuredScreen_.x) / static_cast<float>(measuredScreen_.y);
  targetRatio = b.size.x / b.size.y;
  // A square picture on a 1080 by 1920 screen gives 1 / 0.5625, about 1.78 times the half height.
  differenceInSize = screenRatio > 0.0f ? targetRatio / screenRatio : 0.0f;
}

void CameraHandler::Update(float deltaTime) {
  // A desktop window can be resized at any time; the fit follows the new shape.
  if (engine::Input::ScreenSize() != measuredScreen_) TakeRatios();
  const engine::SpriteRenderer* picture = target.Get();
  engine::Camera* cam = camera.Get();
  if (picture == nullptr || cam == nullptr || targetRatio <= 0.0f) return;
  // The orthographic size is half the visible height, hence the half.
  const float h = picture->bounds().size.y * 0.5f;
  if (screenRatio >= targetRatio) {
    cam->orthographicSize = h;
    return;
  }
  const float goal = h * differenceInSize;
  const float t =
      lessMotion.Get() ? 1.0f : std::min(1.0f, std::max(0.0f, deltaTime * interpolationSpeed));
  // At speed 4 and 0.05 s a frame closes 0.2 of the gap; the cap at 1 prevents overshoot.
  cam->orthographicSize += (goal - cam->orthographicSize) * t;
}

}  // namespace presentation
