#pragma once

#include <glm/vec3.hpp>

#include "engine/render/CameraGeometry.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The pointer and geometry half of the library's static utilities.
namespace qv::QVUtilitys {

// The pointer's screen position (depth 0) as a world point, through the main camera or `cam`.
// The origin when there is no main camera.
glm::vec3 GetMousePosition2D();
glm::vec3 GetMousePosition2D(const engine::Camera& cam);
// The ray from the main camera or `cam` through the pointer's screen position. Without a main
// camera, a ray from the origin along +z.
engine::Ray GetMousePosition3D();
engine::Ray GetMousePosition3D(const engine::Camera& cam);

// Length of To - From.
float Distance(glm::vec3 To, glm::vec3 From);
// Length of To + From: the sum, not the difference.
float DistanceMag(glm::vec3 To, glm::vec3 From);
// Each coordinate uniformly random in [-size/2, +size/2] of the matching one of AreaSize.
glm::vec3 RandomPositionInsideBox(glm::vec3 AreaSize);
// Degrees between the eye's forward direction and (Target - Eye) + forward, both positions in
// world space.
float AngleFromEye(const engine::Transform& Target, const engine::Transform& Eye);

}  // namespace qv::QVUtilitys
