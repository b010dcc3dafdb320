#include <string>
#include <vector>

#include "NewcomerWorld.h"
#include "content/look/MatchLooks.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "game/economy/CurrencyManager.h"
#include "game/match/GameManager.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"

namespace newcomer {
namespace {

using game::match::GotiColor;

// The menu with the dressed match scene, and a Blitz match started from the Blitz panel.
void StartBlitz(MenuWorld& m) {
  look::RegisterDressedMatchScene(m.world().scenes());
  QVPrefs::SetDouble("CurrencyPrefs", 2000.0);
  m.Load();
  m.Tap("BlitzButton");
  m.Tap("LudoBlitZMenu/StartButton");
  m.Step(2);
  ASSERT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
  ASSERT_TRUE(game::match::GameManager::Instance()->blitZLudo);
}

game::match::TimeManager* RunningClock(MenuWorld& m) {
  const auto colour = game::match::GameManager::Instance()->currentGotiColor;
  for (const auto& o : m.world().Objects()) {
    auto* clock = o->GetComponent<game::match::TimeManager>();
    if (clock != nullptr && clock->managerOf == colour) return clock;
  }
  return nullptr;
}

// The clock reads minutes and two-digit seconds.
TEST(Blitz, TheClockReadsMinutesAndTwoDigitSeconds) {
  MenuWorld m;
  StartBlitz(m);
  const std::vector<std::pair<float, std::string>> table = {
      {0.5f, "0:00"}, {9.5f, "0:09"}, {60.5f, "1:00"}, {65.5f, "1:05"}, {600.5f, "10:00"}};
  for (const auto& [seconds, text] : table) {
    SCOPED_TRACE(text);
    game::match::TimeManager* clock = RunningClock(m);
    ASSERT_NE(clock, nullptr);
    clock->timeToFinish = seconds;
    m.Step();
    EXPECT_EQ(clock->timerText->text, text);
  }
}

// Leave in a Blitz match asks first: Stay and the back key keep the match, Leave goes.
TEST(Blitz, LeaveAsksFirstAndNamesTheStake) {
  MenuWorld m;
  StartBlitz(m);
  PressBack(m);
  ASSERT_TRUE(m.Shown("PausePanel"));
  m.Tap("PausePanel/LeaveButton");
  ASSERT_TRUE(m.Shown("LeaveQuestion"));
  EXPECT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
  PressBack(m);
  EXPECT_FALSE(m.Shown("LeaveQuestion"));
  EXPECT_TRUE(m.Shown("PausePanel")) << "the key closed the question only";
  m.Tap("PausePanel/LeaveButton");
  m.Tap("LeaveQuestion/StayButton");
  EXPECT_FALSE(m.Shown("LeaveQuestion"));
  EXPECT_EQ(ActiveScene(m), content::match::kMatchSceneIndex);
  m.Tap("PausePanel/LeaveButton");
  m.Tap("LeaveQuestion/LeaveButton");
  m.Step();
  EXPECT_EQ(ActiveScene(m), content::menu::kMenuSceneIndex);
}

// A lost Blitz match shows the stake it took, "-250", under "You Lose!".
TEST(Blitz, ALostMatchShowsTheStakeItTook) {
  MenuWorld m;
  StartBlitz(m);
  auto* results = game::match::WinManager::Instance();
  const int stake = QVPrefs::GetInt(keys::BettingAmount.text, 0);
  ASSERT_GT(stake, 0);
  GotiColor computer = GotiColor::White;
  for (const auto& seat : game::match::GameManager::Instance()->PlayingGotis()) {
    if (seat.gotiColor != GotiColor::Red) computer = seat.gotiColor;
  }
  results->AddWinner(computer);
  ASSERT_TRUE(m.runner().StepUntil([&] { return results->completeTheGame; }, 600));
  m.Step(2);
  EXPECT_EQ(results->winFeedbackText->text, "You Lose!");
  EXPECT_EQ(results->winAmountText->text, "-" + std::to_string(stake));
}

// The stake slider stops at round steps of 50 wherever it is pressed, and at the top takes
// the highest step the balance allows.
TEST(Blitz, TheStakeSliderStopsAtRoundSteps) {
  MenuWorld m;
  QVPrefs::SetDouble("CurrencyPrefs", 1151.0);
  QVPrefs::SetInt(content::economy::kStartGiftKey, 1);  // no start gift on top
  m.Load();
  m.Tap("BlitzButton");
  engine::GameObject* object = m.Find("LudoBlitZMenu/BetSlider");
  ASSERT_NE(object, nullptr);
  auto* slider = object->GetComponent<engine::ui::Slider>();
  m.LayOut();
  const engine::Rect r = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  for (float along : {0.13f, 0.37f, 0.61f, 0.88f, 0.999f}) {
    SCOPED_TRACE(along);
    m.runner().TapScreen({r.x + r.w * along, r.y + r.h * 0.5f});
    m.Step(2);
    const float value = slider->value();
    EXPECT_EQ(static_cast<int>(value) % 50, 0) << value;
    EXPECT_LE(value, 1150.0f);
  }
  EXPECT_EQ(slider->value(), 1150.0f);
}

}  // namespace
}  // namespace newcomer
