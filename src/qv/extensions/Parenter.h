#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

// Moves a list of objects under one parent, or back to the top level, keeping where they are
// in the world. Removed objects are skipped.
class Parenter : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Objects;
  engine::Ref<engine::GameObject> ParentTransform;

  // Without a parent it logs an error and moves the objects to the top level.
  void Parent();
  void UnParent();
};

}  // namespace qv
