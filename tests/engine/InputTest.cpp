/*
 * Checks how taps, keys and typed text reach components. A tap is offered to overlays first, then
 * to the topmost collider under the pointer that is not on the ignored layer. Input is queued on
 * the runner and delivered while it steps, so every check follows a Step call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Key;

class Tappable : public Component {
 public:
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

class KeyWatcher : public Component {
 public:
  // Keeps frame numbers instead of a count, which shows both when the key was seen and whether it
  // was seen twice.
  std::vector<std::uint64_t> spaceFrames;
  std::string typed;
  void Update(float) override {
    if (engine::Input::GetKeyDown(Key::Space)) spaceFrames.push_back(engine::Time::frameCount());
    // Appended every frame, so text that lingered for a second frame would read "hihi".
    typed += engine::Input::InputString();
  }
};

// Takes every press in its rectangle, like a UI canvas over the board.
class Blocker : public engine::PointerOverlay {
 public:
  engine::Rect area;
  int presses = 0;
  int OverlaySortOrder() const override { return 0; }
  // Returning true consumes the press; false lets it go on to the scene.
  bool HandlePointerDown(glm::vec2 p) override {
    if (!area.Contains(p)) return false;
    ++presses;
    return true;
  }
};

// The disc of radius 0.5 lies in front of the middle of a 4 x 4 square, so a tap at the centre is
// over both colliders.
struct Board {
  engine::HeadlessRunner runner;
  Tappable* back = nullptr;
  Tappable* front = nullptr;
  Board() {
    auto& w = runner.world();
    GameObject& cam = w.CreateGameObject("Main Camera");
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    GameObject& b = w.CreateGameObject("back");
    b.AddComponent<engine::BoxCollider2D>(glm::vec2(4.0f, 4.0f));
    back = &b.AddComponent<Tappable>();
    GameObject& f = w.CreateGameObject("front");
    f.transform().SetPosition({0.0f, 0.0f, -1.0f});  // nearer the camera
    f.AddComponent<engine::CircleCollider2D>(0.5f);
    front = &f.AddComponent<Tappable>();
  }
};

TEST(Input, TapGoesToTheTopmostColliderUnderThePointer) {
  Board board;
  ASSERT_TRUE(board.runner.TapObject("front"));
  board.runner.Step(2);
  EXPECT_EQ(board.front->taps, 1);
  EXPECT_EQ(board.back->taps, 0);

  // Screen 1080 x 1920 at half-height 5: 702 px from the left is x = 0.84, off the front disc.
  board.runner.TapScreen({702.0f, 960.0f});
  board.runner.Step(2);
  // An x of 0.84 is beyond the disc's radius of 0.5 but within the square's half width of 2.
  EXPECT_EQ(board.back->taps, 1);
  // At 192 px per unit this is about x = -2.6, y = 4.7, outside both colliders.
  board.runner.TapScreen({50.0f, 50.0f});  // empty board
  board.runner.Step(2);
  EXPECT_EQ(board.back->taps + board.front->taps, 2);
}

TEST(Input, OverlaysTakePressesBeforeTheScene) {
  Board board;
  Blocker overlay;
  overlay.area = {0.0f, 0.0f, 1080.0f, 1920.0f};
  board.runner.world().AddOverlay(&overlay);
  board.runner.TapObject("front");
  board.runner.Step(2);
  EXPECT_EQ(overlay.presses, 1);
  EXPECT_EQ(board.front->taps, 0);
  // The world was given a plain pointer, and the overlay, declared after the board, is destroyed
  // first, so it has to be taken out before the test ends.
  board.runner.world().RemoveOverlay(&overlay);
  board.runner.TapObject("front");
  board.runner.Step(2);
  EXPECT_EQ(board.front->taps, 1);
}

TEST(Input, IgnoreRaycastLayerIsNotTapped) {
  Board board;
  board.runner.world().Find("front")->SetLayer(engine::kIgnoreRaycastLayer);
  board.runner.TapObject("front");
  board.runner.Step(2);
  EXPECT_EQ(board.front->taps, 0);
  // The ignored disc does not block the tap, which falls through to the square behind it.
  EXPECT_EQ(board.back->taps, 1);
}

TEST(Input, KeysAndTextAreSeenInExactlyOneFrame) {
  engine::HeadlessRunner runner;
  auto& watcher = runner.world().CreateGameObject("w").AddComponent<KeyWatcher>();
  // Uses up frame 1 without input, so the key and text queued next belong to frame 2; the three
  // frames after that must add nothing.
  runner.Step(1);
  runner.PressKey(Key::Space);
  runner.TypeText("hi");
  runner.Step(4);
  EXPECT_EQ(watcher.spaceFrames, std::vector<std::uint64_t>{2});
  EXPECT_EQ(watcher.typed, "hi");
}

}  // namespace
