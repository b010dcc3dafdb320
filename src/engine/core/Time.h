#pragma once

#include <cstdint>

namespace engine {

// Frame timing of one world. Scaled values stop while timeScale is 0 (pause).
struct TimeState {
  float deltaTime = 0.0f;          // scaled frame time
  float unscaledDeltaTime = 0.0f;  // frame time before scaling
  float timeScale = 1.0f;
  double time = 0.0;                  // scaled time since the world started
  double unscaledTime = 0.0;          // unscaled time since the world started
  double realtimeSinceStartup = 0.0;  // wall-clock (or fixed-step) seconds since start
  std::uint64_t frameCount = 0;
  float maximumDeltaTime = 1.0f / 3.0f;  // longer real-time frames are clamped to this

  void Advance(float unscaled) {
    if (unscaled > maximumDeltaTime) unscaled = maximumDeltaTime;
    if (unscaled < 0.0f) unscaled = 0.0f;
    unscaledDeltaTime = unscaled;
    deltaTime = unscaled * timeScale;
    time += deltaTime;
    unscaledTime += unscaled;
    ++frameCount;
  }
};

// Static access to the current thread's world time, in the game's vocabulary.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static std::uint64_t frameCount();
};

}  // namespace engine
