#pragma once

#include "engine/core/World.h"

namespace qv {
class QVConsoleLogs;
}

namespace content::popups {

// Over the menu's panels and the pop-ups, under toasts.
inline constexpr int kConsoleCanvasOrder = 80;

struct ConsolePanel {
  engine::GameObject* panel = nullptr;  // inactive until opened
  qv::QVConsoleLogs* console = nullptr;
};

// The on-screen log console: a card with a scrolling list of lines (newest at the bottom), a
// clear and a close button. It starts closed; setting `panel` active opens it. The console
// itself runs while the panel is closed too, so lines logged meanwhile are there when it opens.
ConsolePanel BuildConsolePanel(engine::World& world);

}  // namespace content::popups
