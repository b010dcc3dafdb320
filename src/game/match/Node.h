#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"

namespace game::match {

// One colour's path: the ordered scene points a token of that colour visits, from its start
// cell (index 0) to its final point (index 56).
class Node : public engine::Component {
 public:
  std::string ID = "0n001";
  bool DrawGizmos = false;
  std::vector<engine::Ref<engine::GameObject>> Points;
  bool ManuallyEdit = false;
  bool PathClosed = false;
  float GizmosSphereRadius = 0.2f;
  float SphereDetectionRadius = 2.0f;
  glm::vec4 GizmosColor{0.0f, 1.0f, 0.0f, 1.0f};

  // Every path that is currently enabled.
  static inline engine::WorldStatic<std::vector<engine::Ref<Node>>> nodes{
      std::vector<engine::Ref<Node>>()};

  const std::string& id() const { return ID; }

  // Collects the path object's direct children, in order, as the points, renaming each to its
  // 1-based position. Board content calls it once it has built the children (unless
  // ManuallyEdit).
  void CollectPoints();

  int PointCount() const { return static_cast<int>(Points.size()); }
  bool HasPoint(int index) const;
  // World position of a point; the path object's own position when the index is not a point.
  glm::vec3 PointPosition(int index) const;
  // The point's world position, when the index names a point.
  bool TryGetPointPosition(int index, glm::vec3& position) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::match
