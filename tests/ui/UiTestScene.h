#pragma once

#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

// A headless world with one canvas at the reference resolution (one canvas unit is one pixel).
struct UiTestScene {
  engine::HeadlessRunner runner{1.0f / 60.0f};
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(runner.world(), "Canvas", 0);

  engine::GameObject& root() { return canvas.gameObject(); }
  // A fixed-size widget whose top-left is at `topLeft` in the canvas.
  engine::ui::RectTransform& Box(engine::GameObject& parent, const char* name, glm::vec2 topLeft,
                                 glm::vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::CreateRect(parent, name);
    rt.Place({0.0f, 0.0f}, topLeft, size);
    return rt;
  }
  // A tap at the point, down in one frame and up in the next.
  void Tap(glm::vec2 screen) {
    runner.TapScreen(screen);
    runner.Step(2);
  }
};

inline glm::vec2 Centre(const engine::ui::RectTransform& rt) {
  const engine::Rect r = rt.ScreenRect();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}
