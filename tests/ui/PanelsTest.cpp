/*
 * Drives the pause panel and the result buttons in a headless match with simulated taps and key
 * presses, and checks their effect on the game, the scenes and the board beneath. Each test makes
 * its own MatchScene, whose scene builder refills the references to the controls whenever the
 * match loads, so they stay usable after a restart. A tap on a button lays out its canvas, aims at
 * the button's centre and goes through the runner as screen input. The tap counter on the board
 * tells whether a panel let a tap through.
 */
#include <gtest/gtest.h>

#include "content/panels/PausePanel.h"
#include "content/panels/ResultButtons.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runner/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/RectTransform.h"
#include "game/pause/PauseMenu.h"

using namespace engine;
using namespace engine::ui;
using content::panels::PauseUi;
using content::panels::ResultButtons;
using game::pause::PauseMenu;

namespace {

// The scenes are registered under these numbers, and the tests compare them with the active
// scene's buildIndex to tell where a button led.
constexpr int kMenuScene = 0;
constexpr int kMatchScene = 1;

// Counts the taps that reach the board under the panels.
class Board : public Component {
 public:
  // The tests expect this to be 0 in a new MatchScene and to keep its count when the match is
  // reloaded within one.
  static inline WorldStatic<int> taps{0};
  void OnMouseDown() override { ++taps.Get(); }
};

// A match scene with a board that fills the screen, the pause controls and the result buttons.
struct MatchScene {
  HeadlessRunner runner;
  PauseUi pause;
  ResultButtons result;
  Ref<GameObject> winMenu;
  // Runs of the match's builder: 1 after the constructor, 2 after one restart, still 1 when a
  // restart was refused.
  int builds = 0;

  // `restartable` false: a match decided elsewhere (an online room's).
  explicit MatchScene(bool restartable = true) {
    runner.RegisterScene(kMenuScene, "Menu", [](World& w) { w.CreateGameObject("MenuMarker"); });
    // The builder captures this and writes to the members, so a MatchScene must stay where it was
    // constructed for as long as its runner can load the match.
    runner.RegisterScene(kMatchScene, "Match", [this, restartable](World& w) {
      ++builds;
      w.CreateGameObject("Camera").AddComponent<Camera>();
      GameObject& board = w.CreateGameObject("Board");
      board.AddComponent<BoxCollider2D>(glm::vec2(100.0f));
      board.AddComponent<Board>();
      PauseMenu& menu = w.CreateGameObject("PauseMenu").AddComponent<PauseMenu>();
      // Set before the panels are built, because the choice decides whether they get restart
      // buttons at all: with false both button references stay null.
      menu.restartable = restartable;
      pause = content::panels::BuildPauseUi(w, menu, kMenuScene);
      GameObject& panel = w.CreateGameObject("WinMenu");
      result = content::panels::BuildResultButtons(w, menu, kMenuScene, &panel.transform());
      // The result buttons hang under this panel, so they are hidden with it until a test
      // activates winMenu.
      panel.SetActive(false);
      winMenu = &panel;
    });
    runner.LoadScene(kMatchScene);
    runner.Step(1);
  }

  // The assertion returns from this helper only, so after a null button the calling test goes on
  // without a tap.
  void Tap(const Ref<Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    Canvas* canvas = button->GetComponentInParent<Canvas>();
    // Brings the rectangle up to date before it is read; a test may just have changed the screen
    // size or shown the panel.
    canvas->LayoutNow();
    const Rect r = button->GetComponent<RectTransform>()->ScreenRect();
    TapAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  }
  void TapAt(glm::vec2 screen) {
    runner.TapScreen(screen);
    // The press takes one frame and the release the next; the buttons act on the release.
    runner.Step(2);
  }
  bool Paused() const { return PauseMenu::IsPaused.Get(); }
};

}  // namespace

TEST(PausePanelTest, PauseShowsThePanelStopsTimeAndShieldsTheBoard) {
  MatchScene s;
  EXPECT_FALSE(s.pause.panel->ActiveSelf());
  s.TapAt({540, 1500});
  EXPECT_EQ(Board::taps.Get(), 1);  // the board is playable around the pause button

  s.Tap(s.pause.pauseButton);
  EXPECT_TRUE(s.Paused());
  EXPECT_TRUE(s.pause.panel->ActiveSelf());
  EXPECT_EQ(engine::audio::AudioSystem::Current().VoiceCount(), 1u);  // the click
  s.runner.Step(6);  // 0.1 s: the click is over, heard through the panels' own listener
  EXPECT_EQ(engine::audio::AudioSystem::Current().VoiceCount(), 0u);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  s.TapAt({540, 1800});  // on the dim, outside the card
  s.TapAt({100, 100});
  EXPECT_EQ(Board::taps.Get(), 1);

  s.Tap(s.pause.resumeButton);
  EXPECT_FALSE(s.Paused());
  EXPECT_FALSE(s.pause.panel->ActiveSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  s.TapAt({540, 1500});
  EXPECT_EQ(Board::taps.Get(), 2);
}

TEST(PausePanelTest, RestartReloadsTheMatchUnpausedAndLeaveOpensTheMenu) {
  MatchScene s;
  s.Tap(s.pause.pauseButton);
  s.Tap(s.pause.restartButton);
  // One build from the constructor and one from the restart. The references used below now belong
  // to the second build.
  EXPECT_EQ(s.builds, 2);
  EXPECT_EQ(s.runner.world().ActiveScene().buildIndex, kMatchScene);
  EXPECT_FALSE(s.Paused());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(s.pause.panel->ActiveSelf());

  s.Tap(s.pause.pauseButton);
  const Ref<GameObject> oldPanel = s.pause.panel;
  s.Tap(s.pause.leaveButton);
  EXPECT_EQ(s.runner.world().ActiveScene().buildIndex, kMenuScene);
  EXPECT_NE(s.runner.world().Find("MenuMarker"), nullptr);
  EXPECT_EQ(oldPanel.Get(), nullptr);  // the match's panels went with their scene
}

TEST(PausePanelTest, AMatchDecidedElsewhereCannotBeRestartedFromItsPanels) {
  MatchScene s(/*restartable=*/false);
  s.Tap(s.pause.pauseButton);
  ASSERT_TRUE(s.pause.panel->ActiveSelf());
  EXPECT_EQ(s.pause.restartButton.Get(), nullptr);
  EXPECT_EQ(s.runner.world().Find("RestartButton"), nullptr);

  // The card holds Resume over Leave, and the keyboard goes from one to the other.
  s.pause.canvas->LayoutNow();
  // Screen y grows downwards here, so a larger y in the checks below means further down the card.
  const Rect card = s.pause.panel->transform()
                        .Find("Card")
                        ->gameObject()
                        .GetComponent<RectTransform>()
                        ->ScreenRect();
  const Rect resume = s.pause.resumeButton->GetComponent<RectTransform>()->ScreenRect();
  const Rect leave = s.pause.leaveButton->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_GT(resume.y, card.y);
  EXPECT_GT(leave.y, resume.y + resume.h);
  EXPECT_LT(leave.y + leave.h, card.y + card.h);
  const auto& keys = *s.pause.canvas->GetComponent<KeyboardNavigation>();
  // Gives the object focused after one key press, or null when nothing has the focus, so a lost
  // focus fails the comparison instead of being dereferenced.
  const auto focusAfter = [&](Key key) -> const GameObject* {
    s.runner.PressKey(key);
    s.runner.Step(2);  // down, then up
    return keys.focused().Get() != nullptr ? &keys.focused()->gameObject() : nullptr;
  };
  const GameObject* resumeObject = &s.pause.resumeButton->gameObject();
  const GameObject* leaveObject = &s.pause.leaveButton->gameObject();
  EXPECT_EQ(focusAfter(Key::Tab), resumeObject);
  EXPECT_EQ(focusAfter(Key::Tab), leaveObject);
  EXPECT_EQ(focusAfter(Key::Tab), resumeObject);  // round again: nothing between them
  // Up from Resume, the first button, wraps round to Leave, the last.
  EXPECT_EQ(focusAfter(Key::Up), leaveObject);

  // Nothing else restarts it either: the pause menu's own call, nor the results' buttons.
  PauseMenu& menu = *s.runner.world().Find("PauseMenu")->GetComponent<PauseMenu>();
  // Calls the menu directly, past the missing button, to show that the refusal lies in the menu
  // too: builds stays 1.
  menu.RestartGame();
  s.runner.Step(2);
  EXPECT_EQ(s.builds, 1);
  EXPECT_EQ(s.result.playAgainButton.Get(), nullptr);
  EXPECT_NE(s.result.playAgainSide.Get(), nullptr);  // left for the dice's verdict
  s.Tap(s.pause.resumeButton);
  s.winMenu->SetActive(true);
  s.runner.Step(1);
  const auto& resultKeys = *s.result.root->GetComponent<KeyboardNavigation>();
  s.runner.PressKey(Key::Tab);
  s.runner.Step(2);
  ASSERT_NE(resultKeys.focused().Get(), nullptr);
  // The first Tab already lands on Leave, as there is no play-again button before it to take the
  // focus.
  EXPECT_EQ(&resultKeys.focused()->gameObject(), &s.result.leaveButton->gameObject());
}

TEST(PausePanelTest, ButtonsWithoutTheirPauseMenuDoNothing) {
  MatchScene s;
  Destroy(s.runner.world().Find("PauseMenu"));
  s.runner.Step(1);
  s.Tap(s.pause.pauseButton);
  EXPECT_FALSE(s.Paused());
  // The button still takes the tap although it has no menu to act on, so the board beneath gets
  // none.
  EXPECT_EQ(Board::taps.Get(), 0);
}

TEST(ResultButtonsTest, ShowWithTheResultPanelAndRestartOrLeave) {
  MatchScene s;
  EXPECT_FALSE(s.result.root->ActiveInHierarchy());
  s.TapAt({540, 1850});  // where the buttons will be: the board gets it while they are hidden
  EXPECT_EQ(Board::taps.Get(), 1);

  s.winMenu->SetActive(true);
  s.runner.Step(1);
  s.Tap(s.result.playAgainButton);
  EXPECT_EQ(s.builds, 2);
  // Still the one tap from before: the button kept its own tap from the board, and the reload did
  // not reset the count.
  EXPECT_EQ(Board::taps.Get(), 1);

  // The restart built a new result panel, hidden again, and winMenu now refers to that one.
  s.winMenu->SetActive(true);
  s.runner.Step(1);
  s.Tap(s.result.leaveButton);
  EXPECT_EQ(s.runner.world().ActiveScene().buildIndex, kMenuScene);
}

TEST(ResultButtonsTest, ButtonsSitSideBySideInsideTheScreenOnAnyShape) {
  for (const glm::ivec2 screen :
       {glm::ivec2{450, 800}, glm::ivec2{1200, 1600}, glm::ivec2{1920, 1080}}) {
    SCOPED_TRACE(screen.x);
    MatchScene s;
    // The size changes after the scene was built for another one, so the layout below has to adapt
    // to it.
    s.runner.world().input().screenSize = screen;
    s.winMenu->SetActive(true);
    Canvas& canvas = *s.result.root->GetComponent<Canvas>();
    canvas.LayoutNow();
    const Rect leave = s.result.leaveButton->GetComponent<RectTransform>()->ScreenRect();
    const Rect again = s.result.playAgainButton->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(leave.x, 0.0f);
    EXPECT_LT(leave.x + leave.w, again.x);
    // The hundredth of a pixel allows for float rounding: on the 450 wide screen a right edge at
    // 450.005 passes, one at 450.02 fails.
    EXPECT_LE(again.x + again.w, static_cast<float>(screen.x) + 0.01f);
    EXPECT_LE(again.y + again.h, static_cast<float>(screen.y) + 0.01f);
    EXPECT_GT(again.w, again.h);
    EXPECT_LT(again.w, static_cast<float>(screen.y));  // a button, not a banner
  }
}

namespace {
// Whether inner lies within outer, shared edges included. Each side may stick out by kSlack, so
// rounding in the layout does not fail a button that exactly fills its space.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}
}  // namespace

TEST(PausePanelTest, CardAndButtonsFitEveryScreenShapeWithoutOverlapping) {
  for (const glm::ivec2 screen : {glm::ivec2{450, 800}, glm::ivec2{768, 1024},
                                  glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    MatchScene s;
    s.runner.world().input().screenSize = screen;
    s.Tap(s.pause.pauseButton);
    ASSERT_TRUE(s.pause.panel->ActiveSelf());
    s.pause.canvas->LayoutNow();
    const Rect whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    const Rect card = s.pause.panel->transform()
                          .Find("Card")
                          ->gameObject()
                          .GetComponent<RectTransform>()
                          ->ScreenRect();
    EXPECT_TRUE(Inside(card, whole));
    EXPECT_TRUE(Inside(s.pause.pauseButton->GetComponent<RectTransform>()->ScreenRect(), whole));
    // Starts at the card's top edge, so the first button must leave a gap there. Each later button
    // must start strictly below the end of the one before; touching counts as a failure.
    float previousBottom = card.y;
    for (const Ref<Button>& b :
         {s.pause.resumeButton, s.pause.restartButton, s.pause.leaveButton}) {
      const Rect r = b->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_TRUE(Inside(r, card));
      EXPECT_GT(r.y, previousBottom);
      previousBottom = r.y + r.h;
    }
  }
}

TEST(PausePanelTest, PanelFadesInWhileTheGameIsPaused) {
  MatchScene s;
  s.Tap(s.pause.pauseButton);
  // The fade has to run on real time, since pausing sets the time scale to 0 and a fade on game
  // time would never leave alpha 0.
  const CanvasGroup& group = *s.pause.panel->GetComponent<CanvasGroup>();
  const RectTransform& card =
      *s.pause.panel->transform().Find("Card")->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(group.alpha, 0.0f);  // shown by the release, this frame
  s.runner.Step(1);
  EXPECT_GT(group.alpha, 0.0f);
  EXPECT_LT(group.alpha, 1.0f);
  EXPECT_GT(card.anchoredPosition.y, 0.0f);  // still rising into place
  s.runner.Step(10);                         // 0.17 s of real time; the game's time stands still
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(card.anchoredPosition.y, 0.0f);
  // Shown again, it plays again.
  s.Tap(s.pause.resumeButton);
  // The panel had reached alpha 1 before it was closed, so a lower value now shows that opening it
  // starts the fade afresh.
  s.Tap(s.pause.pauseButton);
  EXPECT_LT(s.pause.panel->GetComponent<CanvasGroup>()->alpha, 1.0f);
}
