/*
 * Turns a path object's children into an indexed list of points and looks up their world positions
 * by zero-based index, with a fallback for indices that name no point. Enabling or disabling a
 * path adds it to or takes it from the shared list of paths.
 */
#include "game/match/Node.h"

#include <algorithm>

namespace game::match {

void Node::CollectPoints() {
  if (ManuallyEdit) return;
  Points.clear();
  const engine::Transform& path = transform();
  for (std::size_t i = 0; i < path.ChildCount(); ++i) {
    engine::GameObject& point = path.GetChild(i).gameObject();
    point.SetName(std::to_string(i + 1));
    Points.emplace_back(point);
  }
}

bool Node::HasPoint(int index) const {
  glm::vec3 unused;
  return TryGetPointPosition(index, unused);
}

bool Node::TryGetPointPosition(int index, glm::vec3& position) const {
  if (index < 0 || index >= PointCount()) return false;
  // An index in range can still fail here: the reference may no longer lead to a point object.
  const engine::GameObject* point = Points[static_cast<std::size_t>(index)].Get();
  if (point == nullptr) return false;
  position = point->transform().Position();
  return true;
}

glm::vec3 Node::PointPosition(int index) const {
  glm::vec3 position;
  return TryGetPointPosition(index, position) ? position : transform().Position();
}

void Node::OnEnable() {
  nodes.Get().emplace_back(*this);
}

void Node::OnDisable() {
  auto& list = nodes.Get();
  const auto it = std::find(list.begin(), list.end(), engine::Ref<Node>(*this));
  if (it != list.end()) list.erase(it);
}

}  // namespace game::match
