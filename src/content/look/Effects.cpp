/*
 * Builds the particle effects as prefabs: each function returns a callable that names the object
 * it is given and attaches configured particle systems to it, so nothing is emitted until the
 * prefab is instantiated. Colours and flags are captured by value, which lets a prefab outlive the
 * call that made it. Every system is added through one helper that puts it on the effects layer.
 */
#include "content/look/Effects.h"

#include "content/look/Palette.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/Motion.h"

namespace look {

namespace {

// Takes the settings by value and moves them into the component. The returned reference lets a
// caller adjust the system afterwards, as Fireworks does.
engine::ParticleSystem& AddEffect(engine::GameObject& object, engine::ParticleSettings settings) {
  auto& effect = object.AddComponent<engine::ParticleSystem>(std::move(settings));
  effect.drawOrder.sortingLayer = layer::kEffects;
  return effect;
}

}  // namespace

engine::Prefab StepPuff(glm::vec4 color) {
  return [color](engine::GameObject& object) {
    object.SetName("Step Puff");
    engine::ParticleSettings s;
    s.burst = 10;
    s.lifetimeMin = 0.25f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 0.6f;
    s.speedMax = 1.4f;
    s.sizeMin = 0.10f;
    s.sizeMax = 0.22f;
    s.endSize = 1.8f;
    s.drag = 4.0f;
    s.spawnRadius = 0.15f;
    s.colors = {WithAlpha(Lighter(color, 0.6f), 0.8f), glm::vec4(1.0f, 1.0f, 1.0f, 0.7f)};
    AddEffect(object, std::move(s));
  };
}

engine::Prefab FinishSparkle(glm::vec4 color) {
  return [color](engine::GameObject& object) {
    object.SetName("Finish Sparkle");
    engine::ParticleSettings s;
    s.burst = 40;
    s.rate = 30.0f;
    s.duration = 1.2f;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.4f;
    s.speedMin = 1.0f;
    s.speedMax = 3.2f;
    s.sizeMin = 0.18f;
    s.sizeMax = 0.34f;
    s.endSize = 0.3f;
    s.gravity = {0.0f, -2.0f};
    s.drag = 1.2f;
    s.spinMin = -240.0f;
    s.spinMax = 240.0f;
    s.shape = engine::ParticleShape::Star;
    s.colors = {glm::vec4(1.0f, 0.86f, 0.25f, 1.0f), glm::vec4(1.0f), Lighter(color, 0.3f)};
    AddEffect(object, std::move(s));
  };
}

engine::Prefab Explosion() {
  return [](engine::GameObject& object) {
    object.SetName("Explosion");
    engine::ParticleSettings fire;
    fire.burst = 70;
    fire.lifetimeMin = 0.35f;
    fire.lifetimeMax = 0.9f;
    fire.speedMin = 1.5f;
    fire.speedMax = 6.0f;
    fire.sizeMin = 0.2f;
    fire.sizeMax = 0.5f;
    fire.endSize = 0.2f;
    fire.drag = 2.5f;
    fire.colors = {{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.5f, 0.1f, 1.0f}, {0.95f, 0.2f, 0.1f, 1.0f}};
    AddEffect(object, std::move(fire));
    engine::ParticleSettings smoke;
    // The smoke starts just after the fire, so the flash is seen before the smoke spreads over it.
    smoke.startDelay = 0.08f;
    smoke.burst = 24;
    smoke.lifetimeMin = 0.8f;
    smoke.lifetimeMax = 1.6f;
    smoke.speedMin = 0.4f;
    smoke.speedMax = 1.6f;
    smoke.sizeMin = 0.4f;
    smoke.sizeMax = 0.8f;
    smoke.endSize = 2.2f;
    smoke.drag = 1.5f;
    // The upward pull makes the smoke drift up, unlike the falling sparkles and confetti.
    smoke.gravity = {0.0f, 0.6f};
    smoke.colors = {{0.25f, 0.25f, 0.28f, 0.6f}, {0.4f, 0.4f, 0.42f, 0.5f}};
    // The smoke gets a child object of its own, so its system has separate settings and delay
    // while staying attached to the explosion's transform.
    AddEffect(engine::World::Current().CreateGameObject("Smoke", &object.transform()),
              std::move(smoke));
    // With less motion chosen the shake component is still added, but with no strength. Otherwise
    // the magnitude is the component's default, read from a temporary. The choice is read when the
    // prefab is instantiated, so a change applies from the next explosion.
    object.AddComponent<engine::CameraShake>().magnitude =
        presentation::lessMotion.Get() ? 0.0f : engine::CameraShake().magnitude;
  };
}

engine::Prefab CaptureBurst(glm::vec4 color) {
  return [color](engine::GameObject& object) {
    object.SetName("CaptureBurst");
    engine::ParticleSettings ring;
    ring.burst = 48;
    ring.lifetimeMin = 0.35f;
    ring.lifetimeMax = 0.6f;
    // The narrow speed range keeps the particles at nearly the same distance from the centre, so
    // the burst opens as a ring. Their longest life, 0.6 seconds, ends well before CaptureCue
    // removes the object at 1.2 seconds.
    ring.speedMin = 3.5f;
    ring.speedMax = 4.5f;
    ring.sizeMin = 0.16f;
    ring.sizeMax = 0.26f;
    ring.endSize = 0.4f;
    ring.drag = 3.0f;
    ring.colors = {color, Lighter(color, 0.5f), glm::vec4(1.0f)};
    AddEffect(object, std::move(ring));
  };
}

engine::Prefab Confetti() {
  return [](engine::GameObject& object) {
    // The name comes from a shared constant, unlike the literals of the other effects, so it has
    // to be changed where that constant is defined.
    object.SetName(kConfettiName);
    engine::ParticleSettings s;
    s.burst = 90;
    s.rate = 60.0f;
    // With particles living up to 4 seconds, the last confetti can remain until about 6.5 seconds
    // after the start.
    s.duration = 2.5f;
    s.lifetimeMin = 2.5f;
    s.lifetimeMax = 4.0f;
    s.speedMin = 3.0f;
    s.speedMax = 7.0f;
    s.direction = 90.0f;
    s.spread = 70.0f;
    s.spawnRadius = 1.5f;
    s.sizeMin = 0.18f;
    s.sizeMax = 0.3f;
    s.endSize = 1.0f;
    s.gravity = {0.0f, -3.5f};
    s.drag = 0.9f;
    s.spinMin = -400.0f;
    s.spinMax = 400.0f;
    s.fade = false;
    s.shape = engine::ParticleShape::Square;
    s.colors = {{0.95f, 0.26f, 0.33f, 1.0f}, {0.2f, 0.55f, 0.95f, 1.0f}, {1.0f, 0.84f, 0.2f, 1.0f},
                {0.25f, 0.8f, 0.45f, 1.0f},  {0.7f, 0.4f, 0.9f, 1.0f},   {1.0f, 1.0f, 1.0f, 1.0f}};
    AddEffect(object, std::move(s));
  };
}

engine::Prefab Fireworks(bool autoPlay) {
  return [autoPlay](engine::GameObject& object) {
    object.SetName("Fireworks");
    engine::ParticleSettings s;
    // The single opening burst is turned off, since the timed shells below supply all the
    // particles.
    s.burst = 0;
    const glm::vec2 shells[] = {{-3.5f, 3.0f},  {3.0f, 4.0f},  {0.0f, 1.0f},
                                {-2.0f, -2.5f}, {3.5f, -1.5f}, {0.5f, 4.5f}};
    for (std::size_t i = 0; i < std::size(shells); ++i) {
      // Shells go off 0.35 seconds apart in list order: the first at 0, the third at 0.7 and the
      // sixth at 1.75 seconds, each at its own offset with 60 particles.
      s.bursts.push_back({0.35f * static_cast<float>(i), shells[i], 60});
    }
    s.lifetimeMin = 0.9f;
    s.lifetimeMax = 1.5f;
    s.speedMin = 2.5f;
    s.speedMax = 3.5f;
    s.sizeMin = 0.12f;
    s.sizeMax = 0.2f;
    s.endSize = 0.4f;
    s.gravity = {0.0f, -1.8f};
    s.drag = 1.4f;
    s.shape = engine::ParticleShape::Streak;
    s.colors = {{1.0f, 0.35f, 0.4f, 1.0f},   {0.4f, 0.7f, 1.0f, 1.0f},  {1.0f, 0.85f, 0.3f, 1.0f},
                {0.45f, 0.95f, 0.55f, 1.0f}, {0.85f, 0.5f, 1.0f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}};
    // The flag is set through the returned reference, after the component is attached. With
    // autoPlay false, something else has to start the show.
    AddEffect(object, std::move(s)).playOnAwake = autoPlay;
  };
}

}  // namespace look
