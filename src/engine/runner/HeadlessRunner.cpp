/*
 * Builds a World on a headless back end and lets the caller advance it frame by frame. Input is
 * queued on the back end through a raw pointer and takes effect when the world steps. Taps on
 * objects are first turned into screen points through the main camera.
 */
#include "engine/runner/HeadlessRunner.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace engine {

HeadlessRunner::HeadlessRunner(float frameTime, std::uint32_t seed,
                               ApplicationSettings application) {
  auto backend = std::make_unique<HeadlessBackend>();
  // Taken before the move below, which leaves the unique_ptr null.
  backend_ = backend.get();
  WorldOptions options;
  options.seed = seed;
  options.fixedDeltaTime = frameTime;
  options.application = std::move(application);
  world_ = std::make_unique<World>(std::move(backend), std::move(options));
}

void HeadlessRunner::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  world_->scenes().Register(buildIndex, std::move(name), std::move(builder));
}

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step();
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is first tested after one step, so it is not enough that it held beforehand.
  // With maxFrames at 0 it is not called and the result is false.
  for (int i = 0; i < maxFrames; ++i) {
    world_->Step();
    if (condition()) return true;
  }
  return false;
}

bool HeadlessRunner::TapObject(const std::string& name) {
  GameObject* object = world_->Find(name);
  if (object == nullptr) {
    Debug::LogError("TapObject: no active object named '{}'", name);
    return false;
  }
  return TapObject(*object);
}

bool HeadlessRunner::TapObject(GameObject& object) {
  Camera* camera = Camera::main();
  const Collider2D* collider = object.GetComponentInChildren<Collider2D>();
  if (camera == nullptr || collider == nullptr) {
    Debug::LogError("TapObject: '{}' has no collider or the scene has no camera", object.Name());
    return false;
  }
  const glm::vec2 c = collider->WorldCenter();
  // The screen point is fixed here, so an object or camera that moves before the tap is delivered
  // can make it miss.
  backend_->QueueTap(camera->WorldToScreenPoint({c.x, c.y, 0.0f}));
  return true;
}

}  // namespace engine
