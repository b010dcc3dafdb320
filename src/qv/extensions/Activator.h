#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

// Switches a list of objects on or off together. Removed objects are skipped.
class Activator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Objects;

  void Activate();
  void Deactivate();
};

}  // namespace qv
