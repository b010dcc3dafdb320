#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class ParticleShape : std::uint8_t { Disc, Square, Star, Streak };

// A further burst of particles some time after the effect starts, away from its centre (the
// shells of a firework).
struct ParticleBurst {
  float delay = 0.0f;      // seconds after the start delay
  glm::vec2 offset{0.0f};  // world units from the effect's position
  int count = 30;
};

// How a particle effect emits and moves its particles. Lengths are world units, angles degrees.
struct ParticleSettings {
  float startDelay = 0.0f;  // seconds between Play and the first particle
  int burst = 16;           // particles emitted at once when the effect starts
  float rate = 0.0f;        // further particles per second while emitting
  float duration = 0.0f;    // seconds of emission after the burst
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 1.0f, speedMax = 2.0f;
  float direction = 90.0f;   // centre of the emission cone (90 = up)
  float spread = 360.0f;     // width of the cone
  float spawnRadius = 0.0f;  // particles start anywhere within this radius
  float sizeMin = 0.08f, sizeMax = 0.16f;
  float endSize = 0.0f;  // size at the end of a life, as a fraction of the start size
  glm::vec2 gravity{0.0f};
  float drag = 0.0f;  // fraction of speed lost per second
  float spinMin = 0.0f, spinMax = 0.0f;
  bool fade = true;  // opacity falls to 0 over a life
  std::vector<glm::vec4> colors{glm::vec4(1.0f)};
  ParticleShape shape = ParticleShape::Disc;
  std::vector<ParticleBurst> bursts;
};

// A particle effect in the scene: emits from its object's position, simulates in game time
// (it stands still while paused) and paints its particles. It draws its numbers from its own
// generator, seeded from the world's frame and position, so effects never change the game's
// random sequence and a run stays reproducible.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings settings;
  // Starts by itself when it first becomes active; otherwise waits for Play().
  bool playOnAwake = true;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

  void Play();

  void Start() override;
  void Update(float deltaTime) override;
  void Draw(Painter& painter, const Camera& camera) override;

  std::size_t AliveCount() const { return particles_.size(); }
  // Emission is over and every particle has died.
  bool Finished() const { return playing_ && emitted_ && particles_.empty(); }

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    glm::vec4 color;
    float size;
    float age;
    float life;
    float angle;
    float spin;
  };
  void Emit(int count, glm::vec2 offset = glm::vec2(0.0f));

  std::vector<Particle> particles_;
  RandomGenerator random_;
  float elapsed_ = 0.0f;
  float pending_ = 0.0f;
  bool playing_ = false;
  bool bursted_ = false;
  std::size_t burstsFired_ = 0;
  bool emitted_ = false;
};

}  // namespace engine
