#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "qv/extensions/QVArrayIdentify.h"

namespace qv {

// Sample use of QVArrayIdentify: logs "Hello World!" every frame in which all its flags are set.
// The checker holds its own copy of the flags, taken when the component wakes.
class ArrayIdentifyTest : public engine::Component {
 public:
  std::vector<Identify_Property> identify_Property{
      {"Open The Door", false},
      {"Find The Key", false},
      {"Light The Lamp", false},
      {"Ring The Bell", false},
  };
  QVArrayIdentify arrayIdentify;

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace qv
