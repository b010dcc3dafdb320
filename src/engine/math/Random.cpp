/*
 * Turns raw 32-bit generator output into integers, floats, rotations and points, with static
 * wrappers that forward to the current world's generator. Draws come from one sequence per
 * generator, so adding, dropping or reordering one changes what later calls return for the same
 * seed.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"

namespace engine {

int RandomGenerator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened before subtracting, because the distance from INT_MIN to INT_MAX overflows int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Lemire's multiply-shift with rejection: unbiased and fixed by this code alone.
  std::uint64_t product = std::uint64_t{NextUInt()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    // This is 2^32 mod span. For a span of 6 it is 4, so low halves 0 to 3 are redrawn, and each
    // result keeps equally many draws.
    const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::Value() {
  // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RandomGenerator::Range(float min, float max) {
  return min + (max - min) * Value();
}

glm::quat RandomGenerator::RotationUniform() {
  // Shoemake's method: uniform over the rotation group.
  const float u1 = Value();
  const float u2 = Value() * 2.0f * std::numbers::pi_v<float>;
  const float u3 = Value() * 2.0f * std::numbers::pi_v<float>;
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return glm::quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3));
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    // Braces evaluate left to right, which fixes the order of the three draws. About 52% of the
    // points fall inside the sphere; the others are redrawn.
    const glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

void Random::InitState(std::uint32_t seed) {
  World::Current().random().InitState(seed);
}
int Random::Range(int min, int maxExclusive) {
  return World::Current().random().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
  return World::Current().random().Range(min, max);
}
float Random::value() {
  return World::Current().random().Value();
}
glm::quat Random::rotationUniform() {
  return World::Current().random().RotationUniform();
}
glm::vec3 Random::insideUnitSphere() {
  return World::Current().random().InsideUnitSphere();
}

}  // namespace engine
