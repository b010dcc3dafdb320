#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <random>

namespace engine {

// Seedable generator of one world. The engine is the standard's mt19937, whose output is fixed
// by the standard; the mappings to ranges are our own, so a seed gives the same numbers on every
// platform and standard library.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}
  void InitState(std::uint32_t seed) { engine_.seed(seed); }

  // Integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Float in [min, max].
  float Range(float min, float max);
  // Float in [0, 1].
  float Value();
  glm::quat RotationUniform();
  glm::vec3 InsideUnitSphere();
  std::uint32_t NextUInt() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

// Static access to the current thread's world generator.
struct Random {
  static void InitState(std::uint32_t seed);
  static int Range(int min, int maxExclusive);
  static float Range(float min, float max);
  static float value();
  static glm::quat rotationUniform();
  static glm::vec3 insideUnitSphere();
};

}  // namespace engine
