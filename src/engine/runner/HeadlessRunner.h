#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"

namespace engine {

// Drives a world with no window: fixed frame time, scripted taps, keys and text. Tests and
// tools build one, register scenes, load one and step it.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(float frameTime = 1.0f / 60.0f, std::uint32_t seed = 5489u,
                          ApplicationSettings application = ApplicationSettings::FromEnvironment());

  World& world() { return *world_; }
  HeadlessBackend& backend() { return *backend_; }

  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool LoadScene(int buildIndex) { return world_->LoadSceneNow(buildIndex); }

  void Step(int frames = 1);
  // Steps until the condition holds (checked after each frame); false if maxFrames ran out.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames);

  // Input is delivered on the next Step, one event per frame.
  // A tap on the object's collider centre, through the main camera and the pointer path.
  bool TapObject(const std::string& name);
  bool TapObject(GameObject& object);
  void TapScreen(glm::vec2 screen) { backend_->QueueTap(screen); }
  void PressKey(Key key) { backend_->QueueKey(key); }
  void TypeText(std::string text) { backend_->QueueText(std::move(text)); }

 private:
  HeadlessBackend* backend_;  // owned by the world
  std::unique_ptr<World> world_;
};

}  // namespace engine
