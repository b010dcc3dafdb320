#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/BackKeyHandler.h"
#include "engine/ui/Button.h"

namespace engine::ui {

// The back key presses `button` while `owner` is shown: a modal panel's way out (No, Cancel,
// Not now, the close cross) answers Escape as it answers a tap. `layer` is a BackKeyHandler layer.
BackKeyHandler& PressOnBackKey(GameObject& owner, Button& button, int layer);

}  // namespace engine::ui
