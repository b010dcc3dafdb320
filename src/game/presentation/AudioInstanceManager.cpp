/*
 * Gives each sound an object of its own, which counts down the clip's length and then destroys
 * itself, so the caller has nothing to clean up.
 */
#include "game/presentation/AudioInstanceManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace presentation {

namespace {

// Removes its object once its clip's length of game time has passed.
class RemoveAfterClip : public engine::Component {
 public:
  explicit RemoveAfterClip(float seconds) : secondsLeft_(seconds) {}
  void Update(float deltaTime) override {
    // A clip of 2 seconds at 0.5 seconds a frame is removed on the fourth update.
    secondsLeft_ -= deltaTime;
    if (secondsLeft_ <= 0.0f) world().Destroy(&gameObject());
  }

 private:
  float secondsLeft_;
};

}  // namespace

engine::GameObject& AudioInstanceManager::CreateAudioInstance(
    const engine::audio::AudioClipRef& clip) {
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateGameObject("Audio");
  auto& source = object.AddComponent<engine::audio::AudioSource>();
  source.loop = false;
  source.playOnAwake = false;
  source.clip = clip;
  source.Play();
  // An empty clip counts as 0 seconds, so its object goes on its first update.
  object.AddComponent<RemoveAfterClip>(clip ? clip->length() : 0.0f);
  return object;
}

}  // namespace presentation
