#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/WorldStatic.h"

// Linear and angular acceleration by finite differences over a sampled history. Each sampler
// has one history shared by every caller (one per world), sized by its first call.
namespace qv::QVMathHelper {

inline engine::WorldStatic<std::vector<glm::vec3>> positionRegister;
inline engine::WorldStatic<std::vector<float>> posTimeRegister;
inline engine::WorldStatic<int> positionSamplesTaken{0};
inline engine::WorldStatic<std::vector<glm::quat>> rotationRegister;
inline engine::WorldStatic<std::vector<float>> rotTimeRegister;
inline engine::WorldStatic<int> rotationSamplesTaken{0};

// Call once per frame with the current position. Records it with the game time; once
// `samples` (at least 3) positions are in and the history is full, gives the average acceleration
// over the history. False and the zero vector until then, and whenever two samples share a time.
bool LinearAcceleration(glm::vec3& vector, glm::vec3 position, int samples);
// The same for a rotation, in degrees per second squared about each Euler axis.
bool AngularAcceleration(glm::vec3& vector, glm::quat rotation, int samples);
// A rotation over deltaTime as a speed about each Euler axis in degrees per second, angles
// over 180 counting backward.
glm::vec3 RotDiffToSpeedVec(glm::quat rotation, float deltaTime);

}  // namespace qv::QVMathHelper
