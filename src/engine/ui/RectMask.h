#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips the drawing of its widget's children to the widget's rectangle, and presses outside it
// do not reach them (scroll views, lists).
class RectMask : public Component {};

}  // namespace engine::ui
