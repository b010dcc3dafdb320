#include "qv/math/QVMathHelperAcceleration.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "qv/math/QVMathHelperRotation.h"
#include "qv/math/VectorBasics.h"

namespace qv::QVMathHelper {

namespace {

// Shifts the history down one slot and stores the newest sample with the game time in the
// last one. The history is sized on first use and keeps that size.
template <typename T>
void Record(std::vector<T>& values, std::vector<float>& times, int& taken, T value, int samples) {
  if (values.empty()) {
    values.assign(static_cast<std::size_t>(samples), T{});
    times.assign(static_cast<std::size_t>(samples), 0.0f);
  }
  std::rotate(values.begin(), values.begin() + 1, values.end());
  std::rotate(times.begin(), times.begin() + 1, times.end());
  values.back() = value;
  times.back() = static_cast<float>(engine::Time::time());
  ++taken;
}

// Enough samples for this call, and no slot of the history still unfilled (a call may ask for
// fewer samples than the history was sized with).
bool IsFull(int taken, int samples, std::size_t size) {
  return taken >= samples && static_cast<std::size_t>(taken) >= size;
}

// The mean change of speed between neighbouring sample pairs, divided by the mean time between
// samples. `speed(j)` is the speed from sample j to j + 1.
template <typename SpeedFn>
bool AverageAcceleration(glm::vec3& vector, const std::vector<float>& times, SpeedFn speed) {
  const std::size_t size = times.size();
  glm::vec3 sum(0.0f);
  for (std::size_t j = 0; j + 2 < size; ++j) {
    if (times[j + 1] - times[j] == 0.0f || times[j + 2] - times[j + 1] == 0.0f) return false;
    sum += speed(j + 1) - speed(j);
  }
  const float meanInterval = (times.back() - times.front()) / static_cast<float>(size - 1);
  vector = sum / static_cast<float>(size - 2) / meanInterval;
  return true;
}

}  // namespace

bool LinearAcceleration(glm::vec3& vector, glm::vec3 position, int samples) {
  vector = glm::vec3(0.0f);
  samples = std::max(samples, 3);
  std::vector<glm::vec3>& p = positionRegister.Get();
  std::vector<float>& t = posTimeRegister.Get();
  Record(p, t, positionSamplesTaken.Get(), position, samples);
  if (!IsFull(positionSamplesTaken.Get(), samples, p.size())) return false;
  return AverageAcceleration(vector, t,
                             [&](std::size_t j) { return (p[j + 1] - p[j]) / (t[j + 1] - t[j]); });
}

bool AngularAcceleration(glm::vec3& vector, glm::quat rotation, int samples) {
  vector = glm::vec3(0.0f);
  samples = std::max(samples, 3);
  std::vector<glm::quat>& r = rotationRegister.Get();
  std::vector<float>& t = rotTimeRegister.Get();
  Record(r, t, rotationSamplesTaken.Get(), rotation, samples);
  if (!IsFull(rotationSamplesTaken.Get(), samples, r.size())) return false;
  return AverageAcceleration(vector, t, [&](std::size_t j) {
    return RotDiffToSpeedVec(SubtractRotation(r[j + 1], r[j]), t[j + 1] - t[j]);
  });
}

glm::vec3 RotDiffToSpeedVec(glm::quat rotation, float deltaTime) {
  glm::vec3 angles = EulerAnglesDegrees(rotation);
  for (glm::vec3::length_type i = 0; i < 3; ++i) {
    if (angles[i] > 180.0f) angles[i] -= 360.0f;
  }
  return angles / deltaTime;
}

}  // namespace qv::QVMathHelper
