#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

// Tints of a widget's target graphic per state, multiplied with the graphic's colour.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.9f, 0.9f, 0.9f, 1.0f};  // the mouse rests over it
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the widgets a player presses: it can be made non-interactable (it still shields what
// lies under it, but ignores presses), and it tints its target graphic for its state.
class Selectable : public PointerTarget {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  ColorBlock colors;
  // The graphic tinted for the state; empty means the object's own graphic.
  Ref<Graphic> targetGraphic;

  // Its own switch, and every canvas group above it lets it react.
  bool IsInteractable() const;
  State CurrentState() const;
  Graphic* TargetGraphic() const;

  void BeforeChildLayout(TextMetrics& metrics) override;
  void OnDisable() override;
};

}  // namespace engine::ui
