#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace content::menu {

// Lights the seat-count button (2, 3 or 4) of the count stored for the next match.
class SeatCountHighlight : public engine::Component {
 public:
  std::array<engine::Ref<engine::ui::Image>, 3> faces;  // the buttons for 2, 3 and 4 seats
  glm::vec4 chosen{1.0f};
  glm::vec4 other{1.0f};

  void Update(float deltaTime) override;
};

}  // namespace content::menu
