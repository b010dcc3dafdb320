/*
 * Attaches a handler to the owner whose callback presses a button, held by Ref and checked on each
 * press.
 */
#include "engine/ui/BackKeyButton.h"

namespace engine::ui {

BackKeyHandler& PressOnBackKey(GameObject& owner, Button& button, int layer) {
  auto& handler = owner.AddComponent<BackKeyHandler>();
  handler.layer = layer;
  handler.onBack = [target = Ref<Button>(button)] {
    if (Button* b = target.Get(); b != nullptr && b->IsInteractable()) b->Press();
  };
  return handler;
}

}  // namespace engine::ui
