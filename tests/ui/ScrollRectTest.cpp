/*
 * Checks how a scroll view moves its content when dragged, when its bar is set and when it glides
 * after a flick. The viewport is 300 high over a list of 1000, which leaves 700 to scroll: Top
 * runs from 0 at the start to -700 at the end, and the normalized position from 0 to 1. The view
 * and its bar are kept in step both ways, so setting either one moves the other.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 300 viewport at the canvas's top-left over a 1000 high list with a button on top.
struct ListScene : UiTestScene {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Scrollbar* bar = nullptr;
  int clicks = 0;

  ListScene() {
    RectTransform& view = Box(root(), "Viewport", {0, 0}, {400, 300});
    view.gameObject().AddComponent<ui::Image>().color = glm::vec4(0.1f);
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &CreateRect(view.gameObject(), "Content");
    // Anchored across the full width with no extra size in x, the list is as wide as the viewport.
    // In y both anchors sit at the top, so its height is exactly the 1000 of sizeDelta and it
    // hangs down from there.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    content->sizeDelta = {0, 1000};
    content->anchoredPosition = {0, 0};
    Button& item = CreateButton(content->gameObject(), "Item", "Item");
    item.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {400, 100});
    item.onClick.AddListener([this] { ++clicks; });
    scroll->content = content;
    bar = &CreateScrollbar(root(), "Bar", SlideDirection::TopToBottom);
    bar->GetComponent<RectTransform>()->Place({0, 0}, {400, 0}, {20, 300});
    scroll->verticalScrollbar = bar;
    runner.Step(1);
    canvas.LayoutNow();
  }
  // The viewport starts at y 0, so the list's own y is minus the distance scrolled.
  float Top() {
    canvas.LayoutNow();
    return content->rect().y;
  }
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    canvas.HandlePointerDown(from);
    for (int i = 1; i <= steps; ++i) {
      // One frame passes per move, so the view can work out a speed from the distance and the
      // time. With fewer steps the same drag is a faster flick.
      runner.Step(1);
      canvas.HandlePointerHeld(from +
                               (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      canvas.LayoutNow();
    }
    canvas.HandlePointerUp(to);
  }
};

}  // namespace

TEST(ScrollRectTest, DragMovesTheContentWithinItsEdges) {
  ListScene s;
  s.Drag({200, 250}, {200, 50}, 4);
  // The whole 200 of the drag counts, with nothing lost to the threshold. No frame has run since
  // the release, so gliding has not added to it.
  EXPECT_FLOAT_EQ(s.Top(), -200.0f);
  EXPECT_NEAR(s.scroll->normalizedPosition().y, 200.0f / 700.0f, 1e-5f);
  s.scroll->inertia = false;
  s.Drag({200, 290}, {200, -2000}, 4);
  EXPECT_FLOAT_EQ(s.Top(), -700.0f);  // the bottom of the list meets the viewport's
  EXPECT_FLOAT_EQ(s.scroll->normalizedPosition().y, 1.0f);
  s.Drag({200, 10}, {200, 5000}, 4);
  EXPECT_FLOAT_EQ(s.Top(), 0.0f);
  EXPECT_EQ(s.content->rect().x, 0.0f);  // not horizontal: x never moves
}

TEST(ScrollRectTest, ScrollBarShowsTheVisiblePartAndMovesTheList) {
  ListScene s;
  s.canvas.LayoutNow();
  EXPECT_NEAR(s.bar->size(), 0.3f, 1e-6f);
  EXPECT_EQ(s.bar->value(), 0.0f);
  s.bar->SetValue(0.5f);
  // Half of the 700 that can be scrolled, not half of the list's 1000.
  EXPECT_FLOAT_EQ(s.Top(), -350.0f);
  s.scroll->SetNormalizedPosition({0, 1});
  s.canvas.LayoutNow();
  EXPECT_FLOAT_EQ(s.bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(s.Top(), -700.0f);
}

TEST(ScrollRectTest, UpwardBarAtZeroShowsTheBottomOfTheList) {
  ListScene s;
  s.bar->direction = SlideDirection::BottomToTop;
  s.canvas.LayoutNow();
  // With the direction reversed the bar counts from the bottom, so its value is 1 minus the scroll
  // position.
  EXPECT_FLOAT_EQ(s.bar->value(), 1.0f);  // the view is at the top
  s.bar->SetValue(0.0f);
  EXPECT_FLOAT_EQ(s.Top(), -700.0f);
  EXPECT_FLOAT_EQ(s.bar->value(), 0.0f);
}

TEST(ScrollRectTest, PressOnAnItemThenDragScrollsInsteadOfClicking) {
  ListScene s;
  s.scroll->inertia = false;
  s.Drag({200, 50}, {200, 10}, 4);
  // The item has moved up with the list and still lies under the release point, so only the drag
  // can have cancelled the click.
  EXPECT_EQ(s.clicks, 0);
  EXPECT_LT(s.Top(), 0.0f);
  s.Tap({200, 5});  // a still tap on the item clicks it
  EXPECT_EQ(s.clicks, 1);
}

TEST(ScrollRectTest, AFlickGlidesSlowsDownAndStopsAtTheEnd) {
  ListScene s;
  s.Drag({200, 250}, {200, 130}, 3);  // 40 units a frame: 2400 a second
  const float released = s.Top();
  EXPECT_LT(s.scroll->velocity().y, -1000.0f);
  s.runner.Step(1);
  const float afterOne = s.Top();
  EXPECT_LT(afterOne, released);
  s.runner.Step(1);
  EXPECT_LT(s.Top() - afterOne, 0.0f);
  // Both moves are negative, so a slower glide is the greater number: -38 after -39, for example.
  EXPECT_GT(s.Top() - afterOne, afterOne - released);  // slower than the frame before
  // Ten seconds of frames, ample for the rest of the way. At the edge the speed must be exactly
  // zero, not just small.
  s.runner.Step(600);
  EXPECT_FLOAT_EQ(s.Top(), -700.0f);
  EXPECT_EQ(s.scroll->velocity(), glm::vec2(0.0f));
}
