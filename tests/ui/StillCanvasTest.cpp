/*
 * Checks when a canvas with keepStillDrawing swaps its separate drawings for one full-screen
 * picture, and when it lets that picture go. Each test changes the shared scene between draws,
 * then compares the calls that reached the screen with the painter's running counts of layers
 * begun and released. The picture appears on the third identical frame, so the tests that need one
 * draw at least three frames first. Drawings that come after the picture are painted over it in
 * their usual order.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using Kind = RecordingPainter::Call::Kind;

namespace {

// A canvas that keeps its still drawing: a backdrop over the whole screen, two cards and a
// label, in that order.
struct StillScene : UiTestScene {
  Camera& camera = runner.world().CreateGameObject("Camera").AddComponent<Camera>();
  RecordingPainter painter;
  // The order of these members is the order of drawing, and the tests index by it: with all four
  // painted directly, screen[1] is the first card and screen[2] the second.
  ui::Image& backdrop = CreatePanel(root(), "Backdrop", {0.1f, 0.1f, 0.3f, 1.0f}, 0.0f);
  ui::Image& first = CreatePanel(root(), "First", {0.8f, 0.2f, 0.2f, 1.0f}, 20.0f);
  ui::Image& second = CreatePanel(root(), "Second", {0.2f, 0.8f, 0.2f, 1.0f}, 20.0f);
  Text& label = CreateLabel(root(), "Label", "Play", 40.0f, glm::vec4(1.0f));

  StillScene() {
    painter.layers = true;
    canvas.keepStillDrawing = true;
    camera.backgroundColor = {0.05f, 0.06f, 0.14f};
    backdrop.GetComponent<RectTransform>()->Stretch();
    first.GetComponent<RectTransform>()->Place({0, 0}, {40, 100}, {400, 120});
    second.GetComponent<RectTransform>()->Place({0, 0}, {40, 300}, {400, 120});
    label.GetComponent<RectTransform>()->Place({0, 0}, {40, 500}, {400, 60});
  }
  // The canvas and its pictures go while the painter is still there, as in the game.
  ~StillScene() { engine::DestroyImmediate(&canvas.gameObject()); }
  // A copy would refer to the first scene's canvas and widgets, and its destructor would destroy
  // that canvas a second time.
  StillScene(const StillScene&) = delete;
  StillScene& operator=(const StillScene&) = delete;
  // Draws one frame and returns what reached the screen.
  std::vector<RecordingPainter::Call> Draw() {
    // Only the calls are cleared, so painter.calls holds a single frame while layersBegun and
    // released keep counting over the whole test.
    painter.calls.clear();
    canvas.Draw(painter, camera);
    return painter.OnScreen();
  }
};

// Callers pass the painter's current size, so a copy still at an earlier screen size does not
// match.
bool IsWholeScreenCopy(const RecordingPainter::Call& call, glm::ivec2 size) {
  return call.kind == Kind::Texture && call.rect.x == 0.0f && call.rect.y == 0.0f &&
         call.rect.w == static_cast<float>(size.x) && call.rect.h == static_cast<float>(size.y);
}

}  // namespace

TEST(StillCanvasTest, AStillCanvasBecomesOnePictureThatStartsFromTheClearedScreen) {
  StillScene s;
  // Two frames in a row the same: painted as they come.
  EXPECT_EQ(s.Draw().size(), 4u);
  EXPECT_EQ(s.Draw().size(), 4u);
  EXPECT_EQ(s.painter.layersBegun, 0);
  // The third paints the picture once and copies it.
  std::vector<RecordingPainter::Call> screen = s.Draw();
  ASSERT_EQ(screen.size(), 1u);
  EXPECT_TRUE(IsWholeScreenCopy(screen[0], s.painter.size));
  EXPECT_EQ(s.painter.layersBegun, 1);
  // This refers to the painter's own list, which the next Draw clears, so every check on it has to
  // come before the loop below.
  const std::vector<RecordingPainter::Call>& layer = s.painter.calls;
  ASSERT_EQ(layer.size(), 6u) << "the cleared screen, the four drawings and the copy";
  EXPECT_TRUE(layer[0].inLayer);
  EXPECT_EQ(layer[0].kind, Kind::Rect);
  EXPECT_EQ(layer[0].color, glm::vec4(s.camera.backgroundColor, 1.0f));
  EXPECT_FLOAT_EQ(layer[0].rect.w, 1080.0f);
  EXPECT_EQ(layer[4].text, "Play");
  // From then on: one copy and nothing painted again.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(s.Draw().size(), 1u);
  EXPECT_EQ(s.painter.layersBegun, 1);
}

TEST(StillCanvasTest, WhatChangesEveryFrameIsPaintedOverThePictureOfWhatComesBefore) {
  struct Case {
    const char* name;
    int changing;         // 0 the first card, 1 the second, 2 the label
    std::size_t painted;  // drawings painted after the picture each frame
  };
  // The picture can only hold what is drawn before the changing widget. With the second card
  // changing it holds the backdrop and first card, leaving the second card and label to paint: one
  // copy plus 2 drawings.
  for (const Case& c : {Case{"first card", 0, 3}, Case{"second card", 1, 2}, Case{"label", 2, 1}}) {
    StillScene s;
    // Image and Text pointers share no common type for the conditional, so each branch is cast to
    // Graphic.
    Graphic* moving = c.changing == 0   ? static_cast<Graphic*>(&s.first)
                      : c.changing == 1 ? static_cast<Graphic*>(&s.second)
                                        : static_cast<Graphic*>(&s.label);
    std::vector<RecordingPainter::Call> screen;
    for (int frame = 0; frame < 8; ++frame) {
      // Alpha runs from 0.5 to 0.85 over the eight frames, so no two frames in a row look the
      // same.
      moving->color.a = 0.5f + 0.05f * static_cast<float>(frame);
      screen = s.Draw();
    }
    ASSERT_EQ(screen.size(), 1u + c.painted) << c.name;
    EXPECT_TRUE(IsWholeScreenCopy(screen[0], s.painter.size)) << c.name;
    EXPECT_FLOAT_EQ(screen[1].color.a, moving->color.a) << c.name << ": this frame's look";
    EXPECT_EQ(s.painter.layersBegun, 1) << c.name << ": the picture is made once";
  }
}

TEST(StillCanvasTest, AChangeInsideThePictureIsPaintedDirectlyUntilItHoldsAgain) {
  StillScene s;
  // Two frames paint directly, the third makes the picture and the fourth copies it.
  for (int frame = 0; frame < 4; ++frame) s.Draw();
  ASSERT_EQ(s.painter.layersBegun, 1);
  s.first.color = {0.9f, 0.9f, 0.1f, 1.0f};  // a hovered card, say
  // The count starts again with the change: the first frame shows the new colour, the second
  // repeats it, and the third, drawn after this loop, makes a new picture.
  for (int frame = 0; frame < 2; ++frame) {
    const std::vector<RecordingPainter::Call> screen = s.Draw();
    ASSERT_EQ(screen.size(), 4u) << "the old picture is not shown";
    EXPECT_EQ(screen[1].color, s.first.color);
  }
  EXPECT_EQ(s.Draw().size(), 1u);
  EXPECT_EQ(s.painter.layersBegun, 2);
  EXPECT_EQ(s.painter.released, 1) << "the old picture is freed";
}

TEST(StillCanvasTest, ANewScreenSizeOrAHiddenCanvasLetsThePictureGo) {
  StillScene s;
  for (int frame = 0; frame < 3; ++frame) s.Draw();
  // Unlike a changed widget, a new size does not bring back directly painted frames: the very next
  // draw makes a new picture and shows it as one copy.
  s.painter.size = {720, 1280};
  const std::vector<RecordingPainter::Call> screen = s.Draw();
  ASSERT_EQ(screen.size(), 1u);
  EXPECT_TRUE(IsWholeScreenCopy(screen[0], s.painter.size)) << "painted again at the new size";
  EXPECT_EQ(s.painter.layersBegun, 2);
  EXPECT_EQ(s.painter.released, 1);
  // The release is checked with no draw in between, so hiding the canvas must free the picture by
  // itself.
  s.canvas.gameObject().SetActive(false);
  EXPECT_EQ(s.painter.released, 2);
}

TEST(StillCanvasTest, ACachedDrawingInsideKeepsItsOwnLayer) {
  StillScene s;
  int paints = 0;
  // The callback counts real paints. Over the five draws it runs once, because the canvas's
  // picture can take the card from the card's own layer.
  s.second.sprite = Sprite::FromDrawing(
      "art", [&paints](Painter&, const Rect&, glm::vec4) { ++paints; }, {64, 64});
  s.second.cacheDrawing = true;
  const std::vector<RecordingPainter::Call> screen = s.Draw();
  ASSERT_EQ(screen.size(), 4u);
  EXPECT_EQ(screen[2].kind, Kind::Texture) << "its layer is copied in its place";
  for (int frame = 0; frame < 4; ++frame) s.Draw();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(s.painter.layersBegun, 2) << "its own layer and the canvas's picture";
}
