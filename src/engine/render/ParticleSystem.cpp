/*
 * Runs a particle effect on the CPU: Play resets the state and seeds the generator, Update spawns
 * particles through Emit and then moves, ages and removes them, and Draw turns the survivors into
 * painter shapes. Particles live in world units and degrees until Draw converts them to pixels and
 * radians. Draw changes no state, so the motion depends on Update alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  const glm::vec3 p = transform().Position();
  // Frame and position are mixed so that effects started in the same frame at different places
  // differ, while a repeated run gives the same numbers.
  const std::uint32_t seed = static_cast<std::uint32_t>(world().time().frameCount) * 2654435761u ^
                             std::bit_cast<std::uint32_t>(p.x) * 40503u ^
                             std::bit_cast<std::uint32_t>(p.y);
  random_.InitState(seed);
  particles_.clear();
  elapsed_ = 0.0f;
  pending_ = 0.0f;
  playing_ = true;
  bursted_ = false;
  burstsFired_ = 0;
  emitted_ = false;
  // Update puts itself to sleep while nothing plays, so without this wake-up a later Play would
  // show nothing.
  SetUpdateAsleep(false);
}

void ParticleSystem::Emit(int count, glm::vec2 offset) {
  const glm::vec2 origin = glm::vec2(transform().Position()) + offset;
  for (int i = 0; i < count; ++i) {
    const float a = (settings.direction + random_.Range(-0.5f, 0.5f) * settings.spread) * kDegrees;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    // The square root spreads the particles evenly over the disc's area; without it they would
    // crowd the centre. A random 0.25 gives half the radius, which encloses a quarter of the area.
    const float r = settings.spawnRadius * std::sqrt(random_.Value());
    const float b = random_.Range(0.0f, 360.0f) * kDegrees;
    Particle particle{};
    particle.position = origin + glm::vec2(std::cos(b), std::sin(b)) * r;
    particle.velocity = dir * random_.Range(settings.speedMin, settings.speedMax);
    particle.color = settings.colors.empty()
                         ? glm::vec4(1.0f)
                         : settings.colors[static_cast<std::size_t>(
                               random_.Range(0, static_cast<int>(settings.colors.size())))];
    particle.size = random_.Range(settings.sizeMin, settings.sizeMax);
    // The floor keeps life above zero, because Draw divides by it.
    particle.life = std::max(random_.Range(settings.lifetimeMin, settings.lifetimeMax), 0.01f);
    particle.angle = random_.Range(0.0f, 360.0f);
    particle.spin = random_.Range(settings.spinMin, settings.spinMax);
    particles_.push_back(particle);
  }
}

void ParticleSystem::Update(float deltaTime) {
  if (!playing_) {
    SetUpdateAsleep(true);  // until Play
    return;
  }
  elapsed_ += deltaTime;
  const float active = elapsed_ - settings.startDelay;
  if (!bursted_ && active >= 0.0f) {
    bursted_ = true;
    Emit(settings.burst);
  }
  // Bursts are listed in time order.
  while (bursted_ && burstsFired_ < settings.bursts.size() &&
         active >= settings.bursts[burstsFired_].delay) {
    const ParticleBurst& burst = settings.bursts[burstsFired_++];
    Emit(burst.count, burst.offset);
  }
  if (bursted_ && !emitted_) {
    // The fraction carries over between frames, so low rates still emit. At 50 per second and
    // 0.016 s frames, 0.8 emits nothing, then 1.6 emits one and leaves 0.6.
    pending_ += settings.rate * deltaTime;
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    Emit(whole);
    // Checked after emitting, so even a duration of 0 gets one frame of the rate. Bursts still to
    // come hold emission open.
    if (active >= settings.duration && burstsFired_ >= settings.bursts.size()) emitted_ = true;
  }
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The clamp stops a long frame from reversing the
  // motion.
  const float keep = std::max(0.0f, 1.0f - settings.drag * deltaTime);
  for (Particle& p : particles_) {
    p.age += deltaTime;
    p.velocity = (p.velocity + settings.gravity * deltaTime) * keep;
    p.position += p.velocity * deltaTime;
    p.angle += p.spin * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) {
  const WorldView view(camera);
  const float ppu = view.PixelsPerUnit();
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // With endSize 0.5, a particle halfway through its life has 0.75 of its starting size.
    const float size = p.size * ppu * (1.0f + (settings.endSize - 1.0f) * t);
    if (size <= 0.05f) continue;
    glm::vec4 color = p.color;
    if (settings.fade) color.a *= 1.0f - t;
    const glm::vec2 c = view.ToScreen(p.position);
    const float a = p.angle * kDegrees;
    switch (settings.shape) {
      case ParticleShape::Disc:
        painter.FillCircle(c, size * 0.5f, color);
        break;
      case ParticleShape::Square: {
        // Confetti: a small rotating card, narrower one way so it seems to flutter.
        const glm::vec2 u = glm::vec2(std::cos(a), std::sin(a)) * (size * 0.5f);
        // The half-width swings between 0.05 and 0.35 of the size as the card turns; the constant
        // part keeps it from collapsing to a line.
        const glm::vec2 v = glm::vec2(-std::sin(a), std::cos(a)) *
                            (size * 0.3f * std::abs(std::cos(a * 2.0f)) + size * 0.05f);
        const glm::vec2 quad[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        painter.FillPolygon(quad, color);
        break;
      }
      case ParticleShape::Star: {
        glm::vec2 star[10];
        for (int k = 0; k < 10; ++k) {
          // Even corners are the outer tips and odd ones the notches, 36 degrees apart, which
          // makes five points.
          const float r = (k % 2 == 0 ? 0.5f : 0.22f) * size;
          const float ak = a + static_cast<float>(k) * std::numbers::pi_v<float> / 5.0f;
          star[k] = c + glm::vec2(std::cos(ak), std::sin(ak)) * r;
        }
        painter.FillPolygon(star, color);
        break;
      }
      case ParticleShape::Streak: {
        const glm::vec2 v = p.velocity;
        const float len = glm::length(v);
        // Screen y grows downwards, so the world velocity's y is negated. A particle almost at
        // rest has no usable direction and counts as moving up, which also avoids dividing by
        // zero.
        const glm::vec2 d = len > 1e-4f ? glm::vec2(v.x, -v.y) / len : glm::vec2(0.0f, -1.0f);
        painter.DrawLine(c - d * size * 1.5f, c, std::max(size * 0.35f, 1.0f), color);
        break;
      }
    }
  }
}

}  // namespace engine
