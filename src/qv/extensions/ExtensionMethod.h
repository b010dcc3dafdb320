#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Camera;
class Drawable;
class GameObject;
class Transform;
}  // namespace engine

// Operations on an object's transform, a drawable, a camera or a vector.
namespace qv::ExtensionMethod {

// One coordinate of the world position; the other two stay.
void SetX(engine::Transform& t, float value);
void SetY(engine::Transform& t, float value);
void SetZ(engine::Transform& t, float value);
// One coordinate of the local position; the other two stay.
void SetLocalX(engine::Transform& t, float value);
void SetLocalY(engine::Transform& t, float value);
void SetLocalZ(engine::Transform& t, float value);

// World position at the origin, world rotation identity, local scale one.
void ResetTransformation(engine::Transform& transform);
// World position a uniformly random point inside the sphere of `radius` around the origin.
void RandomPositionInSphere(engine::Transform& transform, float radius);
// Removes the object at the end of the frame.
void Destroy(engine::Transform& transform);
// Removes the object at once (not from a hook of the object itself).
void DestroyImmediate(engine::Transform& transform);
// The layer of the object and then, depth first, of every descendant.
void SetLayerRecursively(engine::GameObject& gameObject, int layer);

// The lowest-indexed vector from index 1 on that lies strictly within `radius` of `vector`,
// else the first one, whatever its distance: not necessarily the nearest. An empty list logs
// "The List is null" and gives the zero vector.
glm::vec3 GetClosestVector3From(glm::vec3 vector, const std::vector<glm::vec3>& otherVectors,
                                float radius);

// The drawable's world box lies inside or across the camera's six frustum planes.
bool IsVisibleFromCamera(const engine::Drawable& renderer, const engine::Camera& camera);
// The target's world position lies on the inner side (distance >= 0) of all six planes.
bool IsObjectVisible(const engine::Camera& c, const engine::GameObject& target);

}  // namespace qv::ExtensionMethod
