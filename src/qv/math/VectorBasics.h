#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qv {

// The library's own conventions for the vector operations every helper shares.

// v divided by its length when the length is greater than 1e-5, otherwise the zero vector.
glm::vec3 Normalise(glm::vec3 v);
// Angle in degrees between two vectors of any length: 0 when the product of their lengths is
// below 1e-15, otherwise arccos of the clamped cosine times 57.29578.
float AngleDegrees(glm::vec3 from, glm::vec3 to);
// The rotation that turns +z toward `forward` with +y as near `up` as possible; identity for a
// zero `forward`, and the shortest turn from +z when `up` is parallel to it.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});
// Euler angles in degrees, each in [0, 360): the rotation about z applied first, then x, then y.
glm::vec3 EulerAnglesDegrees(glm::quat q);

}  // namespace qv
