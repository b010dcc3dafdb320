/*
 * Turns a progress value into an easing fraction, or eases a single float for the header's
 * per-component templates. A fraction is computed once and shared by a whole vector, while the
 * scalar forms run on each component separately. Nothing here keeps state between calls.
 */
#include "qv/math/QVMathHelperInterpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::QVMathHelper {

namespace {
float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

namespace fraction {
float Damping(float smoothing, float dt) {
  return std::pow(smoothing, dt);
}
float Towards(float smoothing, float dt) {
  return Clamp01(1.0f - std::pow(smoothing, dt));
}
float Hermite(float value) {
  return Clamp01(value * value * (3.0f - 2.0f * value));
}
float Sinerp(float value) {
  return Clamp01(std::sin(value * kPi * 0.5f));
}
float Coserp(float value) {
  return Clamp01(1.0f - std::cos(value * kPi * 0.5f));
}
float Berp(float value) {
  // Clamped first because a negative 1 - v raised to 2.2 would be NaN; the result itself may pass
  // 1.
  const float v = Clamp01(value);
  return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
         (1.0f + 1.2f * (1.0f - v));
}
}  // namespace fraction

float ClerpScalar(float start, float end, float value) {
  const float difference = end - start;
  // Short way up through 360: 350 to 10 differs by -340, so the path is 360 - 350 + 10 = 20
  // degrees and halfway gives 360.
  if (difference < -180.0f) return start + (360.0f - start + end) * value;
  if (difference > 180.0f) return start - (360.0f - end + start) * value;
  return start + difference * value;
}

float SmoothStepScalar(float x, float min, float max) {
  // Equal bounds would divide by zero below.
  if (max == min) return x < min ? 0.0f : 1.0f;
  const float clamped = x < min ? min : (x > max ? max : x);
  const float t = (clamped - min) / (max - min);
  return 3.0f * t * t - 2.0f * t * t * t;
}

float BounceScalar(float x) {
  const float shifted = x + 1.0f;
  return std::abs(std::sin(6.28f * shifted * shifted) * (1.0f - x));
}

}  // namespace qv::QVMathHelper
