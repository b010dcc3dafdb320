/*
 * Checks how presses find their widget and how buttons, toggles, sliders, scrollbars, masks and
 * canvas groups react. Input takes one of two routes: a tap through the runner lasts whole frames
 * and can also reach the board, while HandlePointerDown, HandlePointerHeld and HandlePointerUp
 * feed a single canvas at once, which lets a test stop in the middle of a press. Listeners write
 * into local counters and vectors, so the tests see both the outcome and the order of
 * notifications. Rectangles and tints are brought up to date by a layout, so LayoutNow comes
 * before they are read.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A pop-up's dim backdrop.
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};

// A board piece under the UI that counts the taps reaching it.
class BoardPiece : public Component {
 public:
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

// Adds a 400 x 200 button with its corner at the given point and counts its clicks. The listener
// keeps a reference to the counter, which must therefore live as long as the button can be
// clicked. At {100, 100} the button covers x 100 to 500 and y 100 to 300.
Button& CountingButton(UiTestScene& s, GameObject& parent, const char* name, glm::vec2 at,
                       int& clicks) {
  Button& button = CreateButton(parent, name, name);
  button.GetComponent<RectTransform>()->Place({0, 0}, at, {400, 200});
  button.onClick.AddListener([&clicks] { ++clicks; });
  (void)s;
  return button;
}

}  // namespace

TEST(PointerTest, TapClicksTheButtonOnceAndReleaseOutsideCancels) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Play", {100, 100}, clicks);
  s.Tap({300, 200});
  EXPECT_EQ(clicks, 1);
  s.Tap({900, 900});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());

  // Pressed on the button, released elsewhere: no click.
  s.canvas.HandlePointerDown({300, 200});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
  // The press began on the button, but a click also needs the release to land there. The pressed
  // state ends either way.
  s.canvas.HandlePointerUp({900, 900});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
}

TEST(PointerTest, TopmostWidgetGetsThePress) {
  UiTestScene s;
  int under = 0;
  int over = 0;
  CountingButton(s, s.root(), "Under", {100, 100}, under);
  CountingButton(s, s.root(), "Over", {300, 200}, over);  // later sibling: drawn on top
  // Under spans x 100 to 500 and y 100 to 300, Over spans x 300 to 700 and y 200 to 400, so {350,
  // 250} lies in both, while {150, 150} below lies in Under alone.
  s.Tap({350, 250});                                      // where they overlap
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  s.Tap({150, 150});
  EXPECT_EQ(under, 1);

  // A canvas with a higher sorting order sees the press first.
  Canvas& popup = CreateCanvas(s.runner.world(), "PopUp", 10);
  ui::Image& blocker = CreatePanel(popup.gameObject(), "Blocker", kDim, 0.0f);
  blocker.GetComponent<RectTransform>()->Stretch();
  // The blocker has no listener of its own, yet it takes the press, so neither button hears of it.
  s.Tap({350, 250});
  EXPECT_EQ(over, 1);
  // Still drawn, but passed over when the press looks for its target.
  blocker.raycastTarget = false;
  s.Tap({350, 250});
  EXPECT_EQ(over, 2);
}

TEST(PointerTest, OverlaysShieldTheBoardButEmptyCanvasAreasDoNot) {
  UiTestScene s;
  World& world = s.runner.world();
  GameObject& cameraObject = world.CreateGameObject("Camera");
  cameraObject.AddComponent<Camera>();
  GameObject& piece = world.CreateGameObject("Piece");
  // The board needs both the camera and this collider: a screen tap reaches OnMouseDown by way of
  // the camera's view and the shape under the point.
  piece.AddComponent<BoxCollider2D>(glm::vec2(100.0f, 100.0f));
  BoardPiece& board = piece.AddComponent<BoardPiece>();

  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Pause", {0, 0}, clicks);
  s.Tap({200, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(board.taps, 0);

  // A disabled button still covers the board, but does nothing.
  button.interactable = false;
  s.Tap({200, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(board.taps, 0);
  EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);

  // Where the canvas has nothing, the press reaches the board.
  s.Tap({540, 960});
  EXPECT_EQ(board.taps, 1);

  // A hidden panel shields nothing.
  button.gameObject().SetActive(false);
  s.Tap({200, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(PointerTest, TintsFollowTheState) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Tinted", {0, 0}, clicks);
  button.colors.pressedColor = glm::vec4(0.5f);
  button.colors.disabledColor = glm::vec4(0.25f);
  // The state colours go to this graphic's tint and leave its own color alone; the two are
  // multiplied when it is painted.
  Graphic& face = *button.TargetGraphic();
  s.canvas.LayoutNow();
  EXPECT_EQ(face.tint, glm::vec4(1.0f));
  s.runner.TapScreen({100, 100});
  // Only the first frame of the tap has run, so the button is held down here. The Step(1) further
  // down lets the release through before the button is disabled.
  s.runner.Step(1);
  s.canvas.LayoutNow();
  EXPECT_EQ(face.tint, glm::vec4(0.5f));
  s.runner.Step(1);
  button.interactable = false;
  s.canvas.LayoutNow();
  EXPECT_EQ(face.tint, glm::vec4(0.25f));
  // Multiplied per component: a channel of 0.8 would be painted as 0.2.
  EXPECT_EQ(face.PaintedColor(), face.color * 0.25f);
}

TEST(PointerTest, MouseRestingOverAButtonHighlightsOnlyTheTopmostOne) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Hover", {0, 0}, clicks);
  Graphic& face = *button.TargetGraphic();
  InputState& input = s.runner.world().input();
  // The order matters: the frame decides which widget the mouse is over, then the layout writes
  // the matching colour into the tint.
  auto tintAfterAFrame = [&] {
    s.runner.Step(1);
    s.canvas.LayoutNow();
    return face.tint;
  };
  EXPECT_EQ(tintAfterAFrame(), button.colors.normalColor);  // no mouse over the screen
  // Until this is set the position counts for nothing, which is why the first check saw the normal
  // colour.
  input.pointerKnown = true;
  input.pointerPosition = {100, 100};
  EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);  // this frame was decided
  EXPECT_EQ(tintAfterAFrame(), button.colors.highlightedColor);
  input.pointerPosition = {900, 900};
  EXPECT_EQ(tintAfterAFrame(), button.colors.normalColor);

  // Under a panel of a higher canvas the button is not the one the mouse is over.
  input.pointerPosition = {100, 100};
  Canvas& popup = CreateCanvas(s.runner.world(), "PopUp", 10);
  CreatePanel(popup.gameObject(), "Blocker", kDim, 0.0f).GetComponent<RectTransform>()->Stretch();
  popup.LayoutNow();  // as drawing it would
  EXPECT_EQ(tintAfterAFrame(), button.colors.normalColor);
  // The mouse has not moved; with the panel gone the next frame finds the button under it again.
  popup.gameObject().SetActive(false);
  EXPECT_EQ(tintAfterAFrame(), button.colors.highlightedColor);
  // Disabled wins over highlighted while the mouse is still over the button.
  button.interactable = false;
  EXPECT_EQ(tintAfterAFrame(), button.colors.disabledColor);
}

TEST(PointerTest, ListenersCanBeRemovedAndAdded) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "B", {0, 0}, clicks);
  int second = 0;
  // The id is the only handle on this one listener. It hears the first press and not the second,
  // so second ends at 1 while clicks reaches 2.
  const ListenerId id = button.onClick.AddListener([&second] { ++second; });
  button.Press();
  button.onClick.RemoveListener(id);
  button.Press();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(second, 1);
  button.onClick.RemoveAllListeners();
  button.Press();
  EXPECT_EQ(clicks, 2);
}

TEST(ToggleTest, ClickFlipsAndNotifiesOnlyOnChange) {
  UiTestScene s;
  Toggle& toggle = CreateToggle(s.root(), "Music", true);
  // Covers x 0 to 200 and y 0 to 100, so the taps at {100, 50} hit its centre.
  toggle.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {200, 100});
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
  s.Tap({100, 50});
  EXPECT_FALSE(toggle.isOn());
  s.canvas.LayoutNow();
  // The check mark is switched on and off by the layout, not by the click itself.
  EXPECT_FALSE(toggle.graphic.Get()->Enabled());
  s.Tap({100, 50});
  EXPECT_TRUE(toggle.isOn());
  // Already on, so nothing is notified; the next call does change the value but keeps quiet. Only
  // the two taps end up in seen.
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  toggle.interactable = false;
  // The toggle was left off, so a tap that got through would turn it on and fail the check.
  s.Tap({100, 50});
  EXPECT_FALSE(toggle.isOn());
}

TEST(ToggleTest, GroupKeepsOneChoiceOn) {
  UiTestScene s;
  ToggleGroup& group = s.root().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Toggle& t = CreateToggle(s.root(), "Choice", i == 0);
    t.GetComponent<RectTransform>()->Place({0, 0}, {0, 200.0f * static_cast<float>(i)}, {200, 100});
    // Joined before the listener is added, so seen holds only what the taps cause.
    t.SetGroup(&group);
    // The index is captured by value because the loop variable is gone by the time a toggle
    // changes.
    t.onValueChanged.AddListener(
        [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(&t);
  }
  s.Tap({100, 250});  // the second one
  // The old choice is switched off before the new one reports on, so a listener for the new choice
  // finds no other toggle on.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 off", "1 on"}));
  EXPECT_EQ(group.ActiveToggle(), toggles[1]);
  s.Tap({100, 250});  // pressing the chosen one keeps it on
  EXPECT_TRUE(toggles[1]->isOn());
  // Now a tap on the chosen toggle may switch it off and leave the group without a choice.
  group.allowSwitchOff = true;
  s.Tap({100, 250});
  EXPECT_FALSE(group.AnyTogglesOn());
  // The group must forget a destroyed member, since the next change and ActiveToggle go through
  // its toggles again.
  Destroy(&toggles[2]->gameObject());
  s.runner.Step(1);
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(group.ActiveToggle(), toggles[0]);
}

TEST(SliderTest, RangeWholeNumbersAndClamping) {
  UiTestScene s;
  Slider& slider = CreateSlider(s.root(), "Bet", 0.0f, 1.0f, 0.0f);
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  // The maximum goes up first, while the value 0 stays within the range and nothing is notified.
  // Raising the minimum first would put 250 above a maximum of 1.
  slider.SetMaxValue(10000.0f);
  slider.SetMinValue(250.0f);  // moves the value up to the new minimum: notified
  EXPECT_FLOAT_EQ(slider.value(), 250.0f);
  slider.SetWholeNumbers(true);
  slider.SetValue(1234.6f);
  EXPECT_FLOAT_EQ(slider.value(), 1235.0f);
  slider.SetValue(99999.0f);
  EXPECT_FLOAT_EQ(slider.value(), 10000.0f);
  slider.SetValue(10000.0f);  // unchanged: not notified
  slider.SetValueWithoutNotify(500.0f);
  EXPECT_EQ(seen, (std::vector<float>{250.0f, 1235.0f, 10000.0f}));
  // The value 500 measured from the minimum: (500 - 250) / (10000 - 250), about 0.026.
  EXPECT_NEAR(slider.normalizedValue(), 250.0f / 9750.0f, 1e-6f);
}

TEST(SliderTest, PressAndDragFollowThePointerAndMoveTheHandle) {
  UiTestScene s;
  Slider& slider = CreateSlider(s.root(), "Volume", 0.0f, 100.0f, 0.0f);
  slider.SetWholeNumbers(true);
  RectTransform& rt = *slider.GetComponent<RectTransform>();
  rt.Place({0, 0}, {100, 100}, {664, 72});  // the handle travels over 600 units from x 132
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  s.canvas.LayoutNow();
  // The handle's centre runs from x 132 to 732, so 150 along a travel of 600 gives 25 of 100. The
  // press moves the value at once, without waiting for a drag.
  ASSERT_TRUE(s.canvas.HandlePointerDown({132 + 150, 130}));
  EXPECT_FLOAT_EQ(slider.value(), 25.0f);
  s.canvas.HandlePointerHeld({132 + 450, 400});  // drags follow x even off the slider
  EXPECT_FLOAT_EQ(slider.value(), 75.0f);
  // Far beyond the right end, so the value stops at the maximum. The release at the same place
  // changes nothing and adds no fourth notification.
  s.canvas.HandlePointerHeld({2000, 130});
  EXPECT_FLOAT_EQ(slider.value(), 100.0f);
  s.canvas.HandlePointerUp({2000, 130});
  EXPECT_EQ(seen, (std::vector<float>{25.0f, 75.0f, 100.0f}));

  slider.SetValue(50.0f);
  s.canvas.LayoutNow();
  const Rect handle = slider.handleRect.Get()->rect();
  EXPECT_FLOAT_EQ(handle.x + handle.w * 0.5f, 132 + 300);
  const Rect fill = slider.fillRect.Get()->rect();
  // The fill is measured against the full width of 664 and not the 600 of the handle's travel, so
  // half the range gives 332.
  EXPECT_FLOAT_EQ(fill.w, 664 * 0.5f);
}

TEST(ScrollbarTest, TrackPressCentresTheHandleAndDraggingKeepsTheGrip) {
  UiTestScene s;
  Scrollbar& bar = CreateScrollbar(s.root(), "Bar", SlideDirection::LeftToRight);
  bar.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {1000, 40});
  // The size is a share of the track: 0.2 of 1000 gives a handle 200 long and leaves a travel of
  // 800.
  bar.SetSize(0.2f);
  s.canvas.LayoutNow();
  // Handle covers [0, 200]; a press at 600 centres it there: start 500 of a travel of 800.
  s.canvas.HandlePointerDown({600, 20});
  EXPECT_FLOAT_EQ(bar.value(), 500.0f / 800.0f);
  s.canvas.HandlePointerHeld({700, 20});
  EXPECT_FLOAT_EQ(bar.value(), 600.0f / 800.0f);
  s.canvas.HandlePointerUp({700, 20});
  s.canvas.LayoutNow();
  EXPECT_FLOAT_EQ(bar.handleRect.Get()->rect().x, 600.0f);
  EXPECT_FLOAT_EQ(bar.handleRect.Get()->rect().w, 200.0f);
  // Grabbing the handle 50 from its start keeps that point under the pointer.
  s.canvas.HandlePointerDown({650, 20});
  // The handle starts at 600, so the grip is 50 in. With the pointer at 450 its start comes to
  // 400, and 400 / 800 is 0.5.
  s.canvas.HandlePointerHeld({450, 20});
  EXPECT_FLOAT_EQ(bar.value(), 400.0f / 800.0f);
  s.canvas.HandlePointerUp({450, 20});
  // Five steps mean five stops with four gaps: 0, 0.25, 0.5, 0.75 and 1. The value 0.3 goes to the
  // nearest, 0.25.
  bar.numberOfSteps = 5;
  bar.SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);
}

TEST(PointerTest, PressInsideADraggableBecomesItsDragAndLosesTheClick) {
  UiTestScene s;
  Scrollbar& bar = CreateScrollbar(s.root(), "Bar", SlideDirection::LeftToRight);
  bar.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {1000, 300});
  bar.SetSize(0.5f);
  int clicks = 0;
  // The button is a child of the bar, so a press lands on the button first while the bar, its
  // draggable ancestor, can still claim it.
  Button& button = CountingButton(s, bar.gameObject(), "Item", {0, 0}, clicks);
  s.canvas.LayoutNow();
  s.canvas.HandlePointerDown({100, 100});
  EXPECT_TRUE(button.IsPressed());
  s.canvas.HandlePointerHeld({104, 100});  // within the threshold: still a press
  EXPECT_TRUE(button.IsPressed());
  s.canvas.HandlePointerHeld({300, 100});
  EXPECT_FALSE(button.IsPressed());
  // The release at x 300 is still over the button, which ends at 400, so it is the drag that cost
  // it the click and not the place of the release.
  s.canvas.HandlePointerUp({300, 100});
  EXPECT_EQ(clicks, 0);
}

TEST(PointerTest, MaskHidesAndShieldsChildrenOutsideIt) {
  UiTestScene s;
  RectTransform& viewport = s.Box(s.root(), "Viewport", {0, 0}, {500, 500});
  viewport.gameObject().AddComponent<RectMask>();
  int clicks = 0;
  CountingButton(s, viewport.gameObject(), "Half", {300, 0}, clicks);  // 300..700 wide
  s.Tap({400, 100});
  EXPECT_EQ(clicks, 1);
  // The button reaches to x 700 but the mask ends at 500, so this part is neither visible nor
  // clickable.
  s.Tap({600, 100});  // outside the viewport
  EXPECT_EQ(clicks, 1);
}

TEST(PointerTest, HidingTheCanvasMidPressReleasesTheButton) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Held", {0, 0}, clicks);
  s.canvas.HandlePointerDown({100, 100});
  ASSERT_TRUE(button.IsPressed());
  // Hiding drops the press at once. Showing the canvas again does not bring it back, so the
  // release below clicks nothing even though it lands on the button.
  s.root().SetActive(false);
  EXPECT_FALSE(button.IsPressed());
  s.root().SetActive(true);
  s.canvas.HandlePointerUp({100, 100});
  EXPECT_EQ(clicks, 0);
}

TEST(PointerTest, RemovedButtonMidPressLeavesNothingDangling) {
  UiTestScene s;
  int clicks = 0;
  Button& button = CountingButton(s, s.root(), "Gone", {0, 0}, clicks);
  s.runner.TapScreen({100, 100});
  s.runner.Step(1);
  Destroy(&button.gameObject());
  // The tap's release comes due in these frames, after the button it was pressed on has been
  // destroyed.
  s.runner.Step(2);
  EXPECT_EQ(clicks, 0);
}

TEST(PointerTest, CanvasHiddenBeforeItsSceneWokeLeavesNoOverlayBehind) {
  UiTestScene s;
  World& world = s.runner.world();
  world.BeginBatch();
  Canvas& hidden = CreateCanvas(world, "Hidden", 5);
  // Switched off inside the batch, so the canvas is already inactive when the batch ends and has
  // to be removable without ever having been shown.
  hidden.gameObject().SetActive(false);
  world.EndBatch();
  Destroy(&hidden.gameObject());
  s.runner.Step(1);
  // Sorting the overlays again must not meet the removed canvas (the sanitizer build checks).
  Canvas& next = CreateCanvas(world, "Next", 3);
  int clicks = 0;
  CountingButton(s, next.gameObject(), "B", {0, 0}, clicks);
  s.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(SliderTest, NotANumberLeavesValuesAsTheyWere) {
  UiTestScene s;
  Slider& slider = CreateSlider(s.root(), "S", 0.0f, 10.0f, 4.0f);
  Scrollbar& bar = CreateScrollbar(s.root(), "B");
  bar.SetValue(0.5f);
  bar.SetSize(0.25f);
  // Comparisons with NaN are false, so clamping alone would not reliably stop it. Each setter has
  // to turn it away and keep the old value, or the range and later positions would become NaN as
  // well.
  const float nan = std::nanf("");
  slider.SetValue(nan);
  slider.SetMinValue(nan);
  slider.SetMaxValue(nan);
  bar.SetValue(nan);
  bar.SetSize(nan);
  EXPECT_EQ(slider.value(), 4.0f);
  EXPECT_EQ(slider.minValue(), 0.0f);
  EXPECT_EQ(slider.maxValue(), 10.0f);
  EXPECT_EQ(bar.value(), 0.5f);
  EXPECT_EQ(bar.size(), 0.25f);
  ui::Image& image = CreatePanel(s.root(), "I", glm::vec4(1.0f));
  image.SetFillAmount(nan);
  // A NaN fill amount ends as 0, an empty image.
  EXPECT_EQ(image.fillAmount, 0.0f);
}

TEST(CanvasGroupTest, SwitchesOffPressesOrLetsThemThroughForAWholeBranch) {
  UiTestScene s;
  int lower = 0;
  CountingButton(s, s.root(), "Lower", {0, 0}, lower);
  Canvas& popup = CreateCanvas(s.runner.world(), "PopUp", 10);
  RectTransform& panel = CreateRect(popup.gameObject(), "Panel");
  panel.Stretch();
  CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
  int upper = 0;
  // Lies exactly over Lower but on the higher canvas, so one tap at {100, 100} shows which of the
  // two is reached.
  Button& button = CountingButton(s, panel.gameObject(), "Upper", {0, 0}, upper);

  group.interactable = false;  // seen but dead: shields the button below, clicks nothing
  s.Tap({100, 100});
  EXPECT_EQ(upper + lower, 0);
  // The button's own interactable flag was never touched; the group above it decides.
  EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
  group.blocksRaycasts = false;  // a fading panel lets presses through
  s.Tap({100, 100});
  EXPECT_EQ(lower, 1);
  // With both flags back on, the upper button takes the tap and the lower count stays where it
  // was.
  group.interactable = group.blocksRaycasts = true;
  s.Tap({100, 100});
  EXPECT_EQ(upper, 1);
}
