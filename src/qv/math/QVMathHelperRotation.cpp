/*
 * Combines quaternion rotations, reads poses out of matrices and places game objects by direction
 * vectors. In a product the right-hand factor acts first. The placing functions build on
 * LookRotation, and PreciseAlign adds a move once LookRotationExtended has turned the object.
 * TransformWithParent lets a scratch parent and child, shared by all its callers in a world, do
 * the work, and overwrites the pose left by the previous call.
 */
#include "qv/math/QVMathHelperRotation.h"

#include "engine/core/World.h"
#include "qv/math/VectorBasics.h"

namespace qv::QVMathHelper {

glm::quat SubtractRotation(glm::quat B, glm::quat A) {
  // The difference is expressed in A's own frame, so AddRotation(A, result) gives B back, while
  // the reverse order in general does not.
  return glm::inverse(A) * B;
}

glm::quat AddRotation(glm::quat A, glm::quat B) {
  return A * B;
}

glm::vec3 TransformDirectionMath(glm::quat rotation, glm::vec3 vector) {
  return rotation * vector;
}

glm::vec3 InverseTransformDirectionMath(glm::quat rotation, glm::vec3 vector) {
  return glm::inverse(rotation) * vector;
}

glm::vec3 RotateVectorFromTo(glm::quat from, glm::quat to, glm::vec3 vector) {
  // Goes into the local frame of `from`, applies the difference there and comes back out, which
  // reduces to to * inverse(from) * vector.
  return from * (SubtractRotation(to, from) * (glm::inverse(from) * vector));
}

glm::vec3 GetForwardVector(glm::quat q) {
  return q * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 GetUpVector(glm::quat q) {
  return q * glm::vec3(0.0f, 1.0f, 0.0f);
}
glm::vec3 GetRightVector(glm::quat q) {
  return q * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::quat QuaternionFromMatrix(const glm::mat4& m) {
  // LookRotation normalises its axes, so scale in the columns drops out; column 0 is not read.
  return LookRotation(glm::vec3(m[2]), glm::vec3(m[1]));
}

glm::vec3 PositionFromMatrix(const glm::mat4& m) {
  return glm::vec3(m[3]);
}

void LookRotationExtended(engine::GameObject& gameObjectInOut, glm::vec3 alignWithVector,
                          glm::vec3 alignWithNormal, glm::vec3 customForward, glm::vec3 customUp) {
  const glm::quat toTarget = LookRotation(alignWithVector, alignWithNormal);
  const glm::quat toCustom = LookRotation(customForward, customUp);
  // The inverse first brings the custom axes onto +z and +y, then toTarget carries those onto the
  // wanted ones.
  gameObjectInOut.transform().SetRotation(toTarget * glm::inverse(toCustom));
}

void PreciseAlign(engine::GameObject& gameObjectInOut, glm::vec3 alignWithVector,
                  glm::vec3 alignWithNormal, glm::vec3 alignWithPosition, glm::vec3 triangleForward,
                  glm::vec3 triangleNormal, glm::vec3 trianglePosition) {
  LookRotationExtended(gameObjectInOut, alignWithVector, alignWithNormal, triangleForward,
                       triangleNormal);
  // The rotation has to be set by now, because TransformPoint must see the final orientation. With
  // the triangle's point at x = 2 and its target at x = 5, the object moves by 3.
  engine::Transform& t = gameObjectInOut.transform();
  t.SetPosition(t.Position() + alignWithPosition - t.TransformPoint(trianglePosition));
}

void VectorsToTransform(engine::GameObject& gameObjectInOut, glm::vec3 positionVector,
                        glm::vec3 directionVector, glm::vec3 normalVector) {
  engine::Transform& t = gameObjectInOut.transform();
  t.SetPosition(positionVector);
  t.SetRotation(LookRotation(directionVector, normalVector));
}

void Init() {
  if (tempChild.Get() && tempParent.Get()) return;
  engine::World& world = engine::World::Current();
  engine::GameObject& parent = world.CreateGameObject("Math3d_TempParent");
  engine::GameObject& child = world.CreateGameObject("Math3d_TempChild", &parent.transform());
  world.DontDestroyOnLoad(parent);
  tempParent = engine::Ref<engine::GameObject>(parent);
  tempChild = engine::Ref<engine::GameObject>(child);
}

void TransformWithParent(glm::quat& childRotation, glm::vec3& childPosition,
                         glm::quat parentRotation, glm::vec3 parentPosition,
                         glm::quat startParentRotation, glm::vec3 startParentPosition,
                         glm::quat startChildRotation, glm::vec3 startChildPosition) {
  Init();
  engine::Transform& parent = tempParent.Get()->transform();
  engine::Transform& child = tempChild.Get()->transform();
  // Unit scale and the start pose come before the child is placed, so its offset from the parent
  // depends on the start poses alone.
  parent.SetLocalScale(glm::vec3(1.0f));
  parent.SetPosition(startParentPosition);
  parent.SetRotation(startParentRotation);
  child.SetPosition(startChildPosition);
  child.SetRotation(startChildRotation);
  child.SetLocalScale(glm::vec3(1.0f));
  // Moving the parent now carries the child along: with starts at x = 0 and x = 1, an unturned
  // parent moved to 5 leaves the child at 6.
  parent.SetPosition(parentPosition);
  parent.SetRotation(parentRotation);
  childRotation = child.Rotation();
  childPosition = child.Position();
}

}  // namespace qv::QVMathHelper
