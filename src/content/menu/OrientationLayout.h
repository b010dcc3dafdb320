#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace content::menu {

// Where a widget sits in one screen orientation.
struct Placement {
  glm::vec2 anchor{0.5f};  // anchor and pivot, fractions of the parent
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// Places the widget on its object for portrait or landscape screens, following the screen
// as it changes (a window being resized).
class OrientationLayout : public engine::Component {
 public:
  Placement portrait;
  Placement landscape;

  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  void Apply(bool wide);
  int applied_ = -1;  // 0 portrait, 1 landscape, -1 not yet
};

// True when the screen is wider than it is tall.
bool IsLandscape();

}  // namespace content::menu
