#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace content::panels {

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
  // In portrait the widget keeps the placement it was built with (stretched ones included)
  // instead of `portrait`.
  bool keepBuiltPortrait = false;

  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  struct Built {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
  };
  void Apply(bool wide);
  int applied_ = -1;  // 0 portrait, 1 landscape, -1 not yet
  std::optional<Built> built_;
};

// Moves the widget to `landscape` on landscape screens; in portrait it stays where it was built.
void PlaceInLandscape(engine::GameObject& widget, const Placement& landscape);

// True when the screen is wider than it is tall.
bool IsLandscape();

}  // namespace content::panels
