#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Settings for a whole branch of widgets: its opacity (multiplied into every graphic below,
// nested groups multiply), whether its widgets react to presses, and whether they catch presses
// at all (a fading panel can let presses through).
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when a group at or above the object switches its widgets off.
  static bool InteractableAt(const GameObject& object);
};

}  // namespace engine::ui
