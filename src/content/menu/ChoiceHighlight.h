#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace content::menu {

// Lights the button of a row of choices whose value is stored in an int preference: the
// button at index i stands for the value firstValue + i (seat counts 2, 3, 4; levels 0, 1).
class ChoiceHighlight : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> faces;
  std::string key;
  int readerDefault = 0;
  int firstValue = 0;
  glm::vec4 chosen{1.0f};
  glm::vec4 other{1.0f};

  void Update(float deltaTime) override;
};

}  // namespace content::menu
