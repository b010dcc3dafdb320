#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

// Rotations on quaternions and placing objects by vectors. A look rotation turns +z toward a
// direction with +y as near a given up as possible.
namespace qv::QVMathHelper {

// The rotation that takes A to B: inverse(A) * B.
glm::quat SubtractRotation(glm::quat B, glm::quat A);
glm::quat AddRotation(glm::quat A, glm::quat B);
glm::vec3 TransformDirectionMath(glm::quat rotation, glm::vec3 vector);
glm::vec3 InverseTransformDirectionMath(glm::quat rotation, glm::vec3 vector);
glm::vec3 RotateVectorFromTo(glm::quat from, glm::quat to, glm::vec3 vector);
glm::vec3 GetForwardVector(glm::quat q);
glm::vec3 GetUpVector(glm::quat q);
glm::vec3 GetRightVector(glm::quat q);
// Look rotation toward column 2 with up column 1.
glm::quat QuaternionFromMatrix(const glm::mat4& m);
glm::vec3 PositionFromMatrix(const glm::mat4& m);

// World rotation that lines the object's custom axes up with the given ones.
void LookRotationExtended(engine::GameObject& gameObjectInOut, glm::vec3 alignWithVector,
                          glm::vec3 alignWithNormal, glm::vec3 customForward, glm::vec3 customUp);
// As LookRotationExtended with the triangle's axes, then moves the object so that the
// triangle's point (in the object's local space) lands on alignWithPosition.
void PreciseAlign(engine::GameObject& gameObjectInOut, glm::vec3 alignWithVector,
                  glm::vec3 alignWithNormal, glm::vec3 alignWithPosition, glm::vec3 triangleForward,
                  glm::vec3 triangleNormal, glm::vec3 trianglePosition);
void VectorsToTransform(engine::GameObject& gameObjectInOut, glm::vec3 positionVector,
                        glm::vec3 directionVector, glm::vec3 normalVector);

// The scratch pair TransformWithParent works with, one pair per world.
inline engine::WorldStatic<engine::Ref<engine::GameObject>> tempChild;
inline engine::WorldStatic<engine::Ref<engine::GameObject>> tempParent;

// Makes the scratch objects "Math3d_TempChild" under "Math3d_TempParent", kept across scene
// loads. Calling it again while they exist keeps them.
void Init();
// Where a child ends up when its parent moves from the start pose to the new one. Makes the
// scratch objects first when Init() has not.
void TransformWithParent(glm::quat& childRotation, glm::vec3& childPosition,
                         glm::quat parentRotation, glm::vec3 parentPosition,
                         glm::quat startParentRotation, glm::vec3 startParentPosition,
                         glm::quat startChildRotation, glm::vec3 startChildPosition);

}  // namespace qv::QVMathHelper
