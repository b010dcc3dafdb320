#pragma once

#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Easing interpolators for floats and for two- and three-component vectors. Those that take a
// fraction apply the same one to every component; Clerp, SmoothStep and Bounce work per
// component.
namespace qv::QVMathHelper {

template <typename T>
concept Interpolable =
    std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>;

// The fractions behind the interpolators, for a float `value`.
namespace fraction {
float Damping(float smoothing, float dt);  // smoothing^dt
float Towards(float smoothing, float dt);  // clamp01(1 - smoothing^dt)
float Hermite(float value);                // clamp01(value^2 (3 - 2 value))
float Sinerp(float value);                 // clamp01(sin(value pi / 2))
float Coserp(float value);                 // clamp01(1 - cos(value pi / 2))
float Berp(float value);                   // overshoots 1, settles back to 1 at value 1
}  // namespace fraction

// Scalar forms of the per-component ones.
float ClerpScalar(float start, float end, float value);
float SmoothStepScalar(float x, float min, float max);
float BounceScalar(float x);

// f applied to the matching components of its arguments.
template <Interpolable T, typename F, std::same_as<T>... Rest>
T PerComponent(F f, T first, Rest... rest) {
  if constexpr (std::same_as<T, float>) {
    return f(first, rest...);
  } else {
    T out;
    for (typename T::length_type i = 0; i < T::length(); ++i) out[i] = f(first[i], rest[i]...);
    return out;
  }
}

// source * smoothing^dt.
template <Interpolable T>
T LerpDamping(T source, float smoothing, float dt) {
  return source * fraction::Damping(smoothing, dt);
}
// Moves toward target by clamp01(1 - smoothing^dt) of the way.
template <Interpolable T>
T LerpTowards(T source, T target, float smoothing, float dt) {
  return source + (target - source) * fraction::Towards(smoothing, dt);
}
// end * value + (1 - value) * start, not clamped.
template <Interpolable T>
T Lerp(T start, T end, float value) {
  return end * value + (1.0f - value) * start;
}
template <Interpolable T>
T Hermite(T start, T end, float value) {
  return start + (end - start) * fraction::Hermite(value);
}
template <Interpolable T>
T Sinerp(T start, T end, float value) {
  return start + (end - start) * fraction::Sinerp(value);
}
template <Interpolable T>
T Coserp(T start, T end, float value) {
  return start + (end - start) * fraction::Coserp(value);
}
template <Interpolable T>
T Berp(T start, T end, float value) {
  return start + (end - start) * fraction::Berp(value);
}
// Angles in degrees, the short way round; the result is not wrapped into [0, 360).
template <Interpolable T>
T Clerp(T start, T end, float value) {
  return PerComponent([value](float s, float e) { return ClerpScalar(s, e, value); }, start, end);
}
// 3x'^2 - 2x'^3 with x' the position of x in [min, max]; a step at min when min equals max.
template <Interpolable T>
T SmoothStep(T x, T min, T max) {
  return PerComponent(SmoothStepScalar, x, min, max);
}
// |sin(6.28 (x + 1)^2) (1 - x)|.
template <Interpolable T>
T Bounce(T x) {
  return PerComponent(BounceScalar, x);
}

}  // namespace qv::QVMathHelper
