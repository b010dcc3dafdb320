#pragma once

#include <glm/vec3.hpp>

// Distances between the pointer and scene geometry, in screen pixels through the main camera.
// Without a main camera nothing is near the pointer: both give +infinity.
namespace qv::QVMathHelper {

// From the pointer to the nearest point of the segment's screen image.
float MouseDistanceToLine(glm::vec3 linePoint1, glm::vec3 linePoint2);
// From the pointer to the point's screen position, minus `radius`.
float MouseDistanceToCircle(glm::vec3 point, float radius);

}  // namespace qv::QVMathHelper
