/*
 * Tests two separate pop-up systems, the game's and the library's, through the same templates. A
 * request creates a box from its template and makes it the current pop-up; while one is current, a
 * dialogue box is refused, whereas floating texts are not affected. Closing takes effect at the
 * end of the frame, so the tests step once after a delete or a button press before they look again
 * or ask for the next box. Button presses and key presses stand in for the player.
 */
#include <gtest/gtest.h>

#include "PopUpFixture.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/popups/PopUpSystem.h"
#include "qv/popups/PopUpSystem.h"

namespace {

using namespace popuptest;
using game::popups::PopUpSystem;
using LibrarySystem = VELKO::PopupSystem::PopUpSystem;

ui::Button& ButtonOf(const Ref<ui::Button>& ref) {
  return *ref;
}

TEST(PopUps, ALoadingPanelBlocksADialogueBoxUntilItHasGone) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  // The order is the point here. The first request is refused because the panel is current, the
  // second because a deleted panel stays current until the frame ends, and only the one after the
  // step succeeds.
  system.CreateLoadingPanel();
  system.CreateDialogueBox("Quit?", nullptr, nullptr, nullptr);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 0);
  system.DeleteCurrentPopUps();
  system.CreateDialogueBox("Quit?", nullptr, nullptr, nullptr);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 0) << "still current until the frame ends";
  runner.Step(1);
  EXPECT_EQ(system.currentPopUps(), nullptr);
  system.CreateDialogueBox("Quit?", nullptr, nullptr, nullptr);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 1);
  EXPECT_EQ(system.currentPopUps(), FirstNamed(runner.world(), "Question")->GetComponent<PopUps>());
}

TEST(PopUps, ALoadingPanelGoesOverAQuestionBoxWhichStaysUntracked) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  system.CreateDialogueBox("Quit?", nullptr, nullptr, nullptr);
  // Kept by the test because the system forgets this box as soon as the loading panel becomes
  // current.
  PopUps* question = system.currentPopUps();
  // A loading panel is not refused while a question box is open. It takes over as current, and the
  // delete below therefore reaches only the panel.
  system.CreateLoadingPanel();
  EXPECT_NE(system.currentPopUps(), question);
  system.DeleteCurrentPopUps();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Loading"), 0);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 1) << "the question box stays on screen";
  EXPECT_EQ(system.currentPopUps(), nullptr);
  ButtonOf(question->dialogueBoxPopUps.NoBtn).Press();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 0) << "its own buttons still close it";
}

TEST(PopUps, YesRunsOnceClosesTheBoxAndANestedRequestIsRefused) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  int yes = 0;
  int no = 0;
  system.CreateDialogueBox(
      "Quit?", kPicture,
      [&] {
        ++yes;
        // Asked for from inside the Yes callback, while the answered box is still current, so no
        // second box may appear.
        system.CreateDialogueBox("Again?", nullptr, nullptr, nullptr);
      },
      [&] { ++no; });
  EXPECT_EQ(FirstNamed(runner.world(), "Question")
                ->GetComponent<PopUps>()
                ->dialogueBoxPopUps.DescriptionText->text,
            "Quit?");
  ButtonOf(system.currentPopUps()->dialogueBoxPopUps.YesBtn).Press();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 0) << "closed, and the nested one refused";
  EXPECT_EQ(system.currentPopUps(), nullptr);
}

TEST(PopUps, PicturesAndOptionalCallbacksOfEachKind) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  // Each kind keeps its image in a different part of PopUps, so a case brings its own function to
  // fetch it.
  struct Case {
    const char* name;
    std::function<void()> create;
    std::function<ui::Image*(PopUps&)> picture;
    ui::SpriteRef expected;
  };
  // A null picture means different things. The question box loses the template's icon and shows
  // none, while the warning box falls back to its WarningSprite.
  const Case cases[] = {
      {"question without picture",
       [&] { system.CreateDialogueBox("q", nullptr, nullptr, nullptr); },
       [](PopUps& p) { return p.dialogueBoxPopUps.DialogueBoxImage.Get(); }, nullptr},
      {"question with picture", [&] { system.CreateDialogueBox("q", kPicture, nullptr, nullptr); },
       [](PopUps& p) { return p.dialogueBoxPopUps.DialogueBoxImage.Get(); }, kPicture},
      {"warning without picture", [&] { system.CreateWarningDialogueBox("w", nullptr, nullptr); },
       [](PopUps& p) { return p.WarningDialogueBoxPopUps.DialogueBoxImage.Get(); },
       kWarningPicture},
      {"warning with picture", [&] { system.CreateWarningDialogueBox("w", kPicture, nullptr); },
       [](PopUps& p) { return p.WarningDialogueBoxPopUps.DialogueBoxImage.Get(); }, kPicture},
      {"rewarded without picture",
       [&] { system.CreateRewardedDialogueBox("r", nullptr, nullptr, 100.0f); },
       [](PopUps& p) { return p.rewardedDialogueBoxPopUps.DialogueBoxImage.Get(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.create();
    PopUps* current = system.currentPopUps();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(c.picture(*current)->sprite, c.expected);
    // Both the delete and the step are needed: a box left current would make the system refuse the
    // next case.
    system.DeleteCurrentPopUps();
    runner.Step(1);
  }

  // A warning without a callback: OK only closes it.
  system.CreateWarningDialogueBox("w", nullptr, nullptr);
  ButtonOf(system.currentPopUps()->WarningDialogueBoxPopUps.OkBtn).Press();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Warning"), 0);
  int ok = 0;
  system.CreateWarningDialogueBox("w", nullptr, [&] { ++ok; });
  ButtonOf(system.currentPopUps()->WarningDialogueBoxPopUps.CloseBtn).Press();
  runner.Step(1);
  EXPECT_EQ(ok, 0) << "the close button runs no callback";
  EXPECT_EQ(CountNamed(runner.world(), "Warning"), 0);
}

TEST(PopUps, FloatingTextsFadeAndGoAtTheirOwnPace) {
  // Two frame rates show that fading and removal follow elapsed time and not the number of frames.
  for (const float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
    SCOPED_TRACE(dt);
    engine::HeadlessRunner runner(dt);
    auto& system = MakeSystem<PopUpSystem>(runner.world(), 2.0f);
    system.CreateFloatingText(nullptr, "+250", 40.0f);
    system.CreateFloatingText(kPicture, "+10", 0.0f);
    EXPECT_EQ(CountNamed(runner.world(), "Floating"), 2) << "any number at once";
    system.CreateDialogueBox("q", nullptr, nullptr, nullptr);
    EXPECT_EQ(CountNamed(runner.world(), "Question"), 1) << "floating texts never block";
    // The first live match is the text created first, "+250"; the check on its wording below
    // confirms it.
    PopUps& first = *FirstNamed(runner.world(), "Floating")->GetComponent<PopUps>();
    EXPECT_EQ(first.floatingPopUps.AmountText->text, "+250");
    EXPECT_EQ(first.floatingPopUps.IconImg->sprite, kTemplateIcon) << "template picture stays";
    const float startY = first.GetComponent<ui::RectTransform>()->anchoredPosition.y;
    // The offset of 40 arrives as -40. Smaller values of y lie higher on the screen, which is also
    // why the upward drift is checked as a decrease.
    EXPECT_FLOAT_EQ(startY, -40.0f);
    // After the removal the reference named first no longer refers to a living object, so the
    // final check goes through this Ref.
    Ref<GameObject> floating(first.gameObject());
    // Rounding avoids losing a frame to inexact division, and the extra frame carries the time
    // past the mark. At 1/60 s that is 30 + 1 = 31 frames, about 0.52 s; the second batch brings
    // it to 62 frames, about 1.03 s.
    runner.Step(static_cast<int>(std::round(0.5f / dt)) + 1);
    ASSERT_TRUE(floating);
    EXPECT_LE(first.floatingPopUps.IconImg->color.a, 0.0f) << "the icon has vanished at 0.5 s";
    // The text outlasts the icon: it can still be seen at the half-way point, when the icon's
    // alpha has reached zero.
    EXPECT_GT(first.floatingPopUps.AmountText->color.a, 0.0f);
    EXPECT_LT(first.GetComponent<ui::RectTransform>()->anchoredPosition.y, startY) << "drifts up";
    runner.Step(static_cast<int>(std::round(0.5f / dt)) + 1);
    EXPECT_FALSE(floating) << "removed after 1 s";
  }
  engine::HeadlessRunner runner;
  // A fade speed of 0 leaves the alpha unchanged, and removal depends on the fade.
  auto& still = MakeSystem<PopUpSystem>(runner.world(), 0.0f);
  still.CreateFloatingText(nullptr, "+1", 0.0f);
  runner.Step(600);
  EXPECT_EQ(CountNamed(runner.world(), "Floating"), 1) << "with no fade it is never removed";
}

TEST(PopUps, LoadingLabelStepsAndStartsOverAndCancelRemovesThePanel) {
  // Frames of 0.25 s add up exactly in floating point, so the test can land on the 0.75 s step
  // time itself and show that only more than that makes a step.
  engine::HeadlessRunner runner(0.25f);
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  system.CreateLoadingPanel();
  auto& loading = *system.currentPopUps()->GetComponent<Property_LoadingPopups>();
  const std::string expected[] = {"Loading", "Loading.", "Loading..", "Loading...", "Loading"};
  EXPECT_EQ(loading.loadingText->text, expected[0]);
  for (int step = 1; step <= 4; ++step) {
    runner.Step(3);  // 0.75 s gathered equals the step time: no step yet
    EXPECT_EQ(loading.loadingText->text, expected[step - 1]);
    runner.Step(1);
    EXPECT_EQ(loading.loadingText->text, expected[step]) << "step " << step;
    // The fourth frame brings 1.0 s and leaves 0.25 s over after the step. Without this reset the
    // next round would reach 1.0 s on its third frame and step too early.
    loading.minTime = 0.0f;
  }
  ButtonOf(loading.CancelButton).Press();
  runner.Step(1);
  EXPECT_EQ(system.currentPopUps(), nullptr);
  EXPECT_EQ(CountNamed(runner.world(), "Loading"), 0);
}

TEST(PopUps, ALongFrameMakesOneStepAndCarriesTheRest) {
  engine::HeadlessRunner runner(2.0f);
  // Raised to the frame time so that the whole 2 s count as one frame.
  runner.world().time().maximumDeltaTime = 2.0f;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  system.CreateLoadingPanel();
  auto& loading = *system.currentPopUps()->GetComponent<Property_LoadingPopups>();
  runner.Step(1);
  EXPECT_EQ(loading.loadingText->text, "Loading.");
  // One step uses up 0.75 s of the 2 s, and the remaining 1.25 s are kept instead of being turned
  // into further steps in the same frame.
  EXPECT_FLOAT_EQ(loading.minTime, 1.25f);
  // Adds no time at all: the 1.25 s carried over already exceed the step time.
  loading.Update(0.0f);
  EXPECT_EQ(loading.loadingText->text, "Loading..") << "the carried time makes the next step";
}

TEST(PopUps, DeleteWithNothingCurrentAndTheFirstSystemWins) {
  engine::HeadlessRunner runner;
  auto& first = MakeSystem<PopUpSystem>(runner.world());
  auto& second = MakeSystem<PopUpSystem>(runner.world());
  // The first system stays the instance, unlike the console, where the last one to wake takes
  // over.
  EXPECT_EQ(PopUpSystem::instance.Get().Get(), &first);
  const std::size_t objects = runner.world().Objects().size();
  // The second system has nothing current, so the delete must change nothing; comparing the object
  // count before and after shows it.
  second.DeleteCurrentPopUps();
  runner.Step(1);
  EXPECT_EQ(runner.world().Objects().size(), objects);
}

TEST(LibraryPopUps, PanelsGoUnderTheGivenContentAndTheLoadingCancelIsNotWired) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<LibrarySystem>(runner.world());
  // Placed below the canvas, so the parent checks can tell a panel put under the given content
  // from one put under the canvas by default.
  GameObject& content = ui::CreateRect(*system.Canvas, "Content").gameObject();
  system.CreateDialogueBox("q", nullptr, nullptr, nullptr, &content);
  EXPECT_EQ(system.currentPopUps()->transform().Parent(), &content.transform());
  system.DeleteCurrentPopUps();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Question"), 0) << "the whole panel goes";
  system.CreateLoadingPanel();
  EXPECT_EQ(system.currentPopUps()->transform().Parent(), &system.Canvas->transform());
  // In the game's system the same button removes the panel; here the press is expected to leave it
  // in place.
  ButtonOf(system.currentPopUps()->GetComponent<Property_LoadingPopups>()->CancelButton).Press();
  runner.Step(1);
  EXPECT_EQ(CountNamed(runner.world(), "Loading"), 1) << "nothing connected to cancel";
  EXPECT_NE(VELKO::PopupSystem::PopUpSystem::instance.Get().Get(), nullptr);
  // Each class has its own instance, so creating the library's system leaves the game's one empty.
  EXPECT_EQ(game::popups::PopUpSystem::instance.Get().Get(), nullptr) << "copies apart";
}

TEST(LibraryPopUps, KeyTOpensTheTestQuestion) {
  engine::HeadlessRunner runner;
  // The callbacks of the test question are observed through the lines they log, so the capture has
  // to exist before the buttons are pressed.
  engine::LogCapture log;
  auto& system = MakeSystem<LibrarySystem>(runner.world());
  runner.Step(1);
  runner.PressKey(engine::Key::T);
  runner.Step(1);
  PopUps* box = system.currentPopUps();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->dialogueBoxPopUps.DescriptionText->text, "This is a Test!");
  EXPECT_EQ(box->dialogueBoxPopUps.DialogueBoxImage->sprite, nullptr);
  ButtonOf(box->dialogueBoxPopUps.YesBtn).Press();
  EXPECT_TRUE(log.Contains("Testing is sucessfull!"));
  // Lets the answered box go; until then it is still current and the second press of T would be
  // refused.
  runner.Step(1);
  runner.PressKey(engine::Key::T);
  runner.Step(1);
  ButtonOf(system.currentPopUps()->dialogueBoxPopUps.NoBtn).Press();
  EXPECT_TRUE(log.Contains("Closed!"));
}

TEST(GamePopUps, KeyTOpensALoadingPanel) {
  engine::HeadlessRunner runner;
  auto& system = MakeSystem<PopUpSystem>(runner.world());
  runner.Step(1);
  runner.PressKey(engine::Key::T);
  runner.Step(1);
  ASSERT_NE(system.currentPopUps(), nullptr);
  // Recognises the panel by its extra component, which LoadingTemplate alone adds. In the
  // library's system the same key opens a question box.
  EXPECT_NE(system.currentPopUps()->GetComponent<Property_LoadingPopups>(), nullptr);
}

}  // namespace
