/*
 * Plays short matches in a test world and checks how they end: the order of places, the result
 * menu, the payout, the Blitz clocks and the stored challenge counters. Each test builds a
 * MatchWorld, loads it and steps at least one frame before it forces an event by finishing a seat,
 * reporting a winner, cutting a clock short or setting up a capture. Further steps then let the
 * game react, and the test reads the results. The helper functions search the current world, so
 * they need a loaded match.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "game/economy/CurrencyManager.h"
#include "game/match/TimeManager.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;
using game::economy::CurrencyManager;
using game::match::GameState;
using game::match::Property_WinnerTag;
using game::match::TimeManager;

engine::World& Current() {
  return engine::World::Current();
}

// Returns the first clock in the world that belongs to the colour. A clock removes itself when its
// time is up, so the throw doubles as the check that it is gone, and a reference obtained earlier
// must not be used after that.
TimeManager& ClockOf(GotiColor color) {
  for (const auto& object : Current().Objects()) {
    if (auto* clock = object->GetComponent<TimeManager>(); clock && clock->managerOf == color) {
      return *clock;
    }
  }
  throw std::logic_error("no clock");
}

double Coins() {
  return Current().FindObjectOfType<CurrencyManager>()->Amount();
}

// Collects the tags in the order of the container's children, which the tests read as place order.
// The pointers belong to the game objects, and an entry is null if a child has no tag component.
std::vector<Property_WinnerTag*> Tags() {
  std::vector<Property_WinnerTag*> tags;
  engine::GameObject* container = WinManager::Instance()->winnerTagContainer.Get();
  for (const engine::Transform* child : container->transform().Children()) {
    tags.push_back(child->gameObject().GetComponent<Property_WinnerTag>());
  }
  return tags;
}

TEST(Results, TwoSeatsEndWhenOneFinishesAndTheResultOpensTwoSecondsLater) {
  auto config = Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}});
  config.stake = 250;
  MatchWorld match(config);
  match.Load();
  match.Step();
  match.FinishSeat(GotiColor::Red);
  // Red's finish leaves one seat playing; these two frames let that seat be given second place.
  match.Step(2);
  const auto& winners = match.results().winners;
  ASSERT_EQ(winners.size(), 2u);
  EXPECT_EQ(winners[0], GotiColor::Red);
  EXPECT_EQ(winners[1], GotiColor::Blue);
  EXPECT_FALSE(match.dice().gameObject().ActiveSelf()) << "the die is hidden at the end";
  EXPECT_FALSE(match.results().winMenu->ActiveSelf());
  // With the two frames above this makes 120, two seconds at 60 frames a second, and the menu must
  // still be closed. The three frames that follow carry it past the delay.
  match.Step(118);
  EXPECT_FALSE(match.results().winMenu->ActiveSelf());
  match.Step(3);
  EXPECT_TRUE(match.results().winMenu->ActiveSelf());
  EXPECT_EQ(match.results().gameState, GameState::Win);
  // The stake of 250 pays 2 x 250 = 500. The whole balance is compared, so the check relies on the
  // match starting with no coins.
  EXPECT_DOUBLE_EQ(Coins(), 500.0) << "twice the stored stake, outside Blitz too";
  const auto tags = Tags();
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_EQ(tags[0]->nameText->text, "Player1");
  EXPECT_EQ(tags[0]->winnerFeedbackIcon, "Place1");
  EXPECT_EQ(tags[1]->nameText->text, "Player2");
  EXPECT_EQ(tags[1]->winnerFeedbackIcon, "Place2");
  // The celebration is made and removed on time.
  EXPECT_NE(Current().Find("WinningConfetti"), nullptr);
  EXPECT_NE(Current().Find("Place1"), nullptr);
  // Ten seconds of frames, enough for the confetti to have been removed.
  match.Step(600);
  EXPECT_EQ(Current().Find("WinningConfetti"), nullptr);
}

TEST(Results, AfterThreePlacesTheFourthSeatIsPlacedWithoutPlaying) {
  MatchWorld match(Seats({{GotiColor::Red, false},
                          {GotiColor::Green, false},
                          {GotiColor::Yellow, false},
                          {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  // The reports deliberately differ from seat order, so the list can only match if places follow
  // the order of reporting. Green is never reported and must be added as the last seat left.
  match.results().AddWinner(GotiColor::Yellow);
  match.results().AddWinner(GotiColor::Red);
  match.results().AddWinner(GotiColor::Blue);
  match.Step();
  const std::vector<GotiColor> expected{GotiColor::Yellow, GotiColor::Red, GotiColor::Blue,
                                        GotiColor::Green};
  EXPECT_EQ(match.results().winners, expected);
  // The prize counter stands one above the number of placed seats: four places give 5, and the
  // single place in the next test gives 2.
  EXPECT_EQ(match.results().currentPrize, 5);
}

// Three seats are needed here: with two, the first report would also place the remaining seat and
// end the match. Of the three, one is ranked and two keep playing, however often Green is
// reported.
TEST(Results, ASecondReportOfARankedColourChangesNothing) {
  MatchWorld match(
      Seats({{GotiColor::Red, false}, {GotiColor::Green, false}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  match.results().AddWinner(GotiColor::Green);
  match.results().AddWinner(GotiColor::Green);
  EXPECT_EQ(match.results().winners.size(), 1u);
  EXPECT_EQ(match.results().currentPrize, 2);
  EXPECT_EQ(match.gm().playingGotis.size(), 2u);
  EXPECT_EQ(Tags().size(), 1u);
}

// Blitz results: who ends the match, the texts and the payout.
struct BlitzCase {
  const char* name;
  bool personFinishes;  // else the person's clock runs out
  int stake;
  const char* word;
  const char* amount;
  double credited;
  // GoogleTest finds this by argument lookup and prints the case's name in failure messages
  // instead of its raw bytes.
  friend void PrintTo(const BlitzCase& c, std::ostream* os) { *os << c.name; }
};

class BlitzResults : public ::testing::TestWithParam<BlitzCase> {};

TEST_P(BlitzResults, ShowTheResultAndPayOnlyAWin) {
  const BlitzCase& c = GetParam();
  auto config = Seats({{GotiColor::Red, false}, {GotiColor::Blue, true}});
  config.blitz = true;
  config.stake = c.stake;
  MatchWorld match(config);
  match.Load();
  match.Step();
  // The computer is switched off so that the forced finish or the expired clock decides the match,
  // not its play.
  match.computer().On = false;
  if (c.personFinishes) {
    match.FinishSeat(GotiColor::Red);
  } else {
    match.GiveChance(GotiColor::Red);
    TimeManager& clock = ClockOf(GotiColor::Red);
    // The label is held separately because the clock is gone by the time the text is read.
    const engine::Ref<engine::TextMesh> label = clock.timerText;
    // Slightly more than one frame of 1/60 s, so the time runs out on the second frame and the
    // third leaves room for the removal.
    clock.timeToFinish = 0.02f;
    match.Step(3);
    EXPECT_EQ(label->text, "Lose!");
    EXPECT_THROW(ClockOf(GotiColor::Red), std::logic_error) << "the clock removes itself";
  }
  ASSERT_TRUE(match.StepUntil([&] { return match.results().gameState == GameState::Win; }, 400));
  // When the person's clock runs out, first place goes to the other seat, although Blue has
  // brought no token home.
  EXPECT_EQ(match.results().winners.front(), c.personFinishes ? GotiColor::Red : GotiColor::Blue);
  EXPECT_EQ(match.results().winFeedbackText->text, c.word);
  EXPECT_EQ(match.results().winFeedbackTextShadow->text, c.word);
  EXPECT_EQ(match.results().winAmountText->text, c.amount);
  EXPECT_TRUE(match.results().winAmountText->gameObject().ActiveSelf());
  EXPECT_DOUBLE_EQ(Coins(), c.credited);
  EXPECT_TRUE(Tags().empty()) << "no winner tags in Blitz";
}

// The last argument turns each case's name into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BlitzResults,
    ::testing::Values(BlitzCase{"PersonFinishesFirst", true, 250, "You Win!", "+500", 500.0},
                      BlitzCase{"PersonWinsANoStakeMatch", true, 0, "You Win!", "+0", 0.0},
                      BlitzCase{"PersonsClockRunsOut", false, 250, "You Lose!", "+0", 0.0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BlitzClock, ShowsMinutesAndTwoDigitSecondsAndRunsOnlyForItsSeat) {
  auto config = Seats({{GotiColor::Red, false}, {GotiColor::Blue, true}});
  config.blitz = true;
  MatchWorld match(config, 1.0f / 8.0f);  // exact in binary
  match.Load();
  match.Step();
  match.computer().On = false;
  TimeManager& red = ClockOf(GotiColor::Red);  // removes itself when its time is up
  TimeManager& blue = ClockOf(GotiColor::Blue);
  const engine::Ref<engine::TextMesh> label = red.timerText;
  EXPECT_TRUE(label->gameObject().ActiveInHierarchy());
  const struct {
    float left;
    const char* text;
  } labels[] = {{75.0f, "1:14"}, {65.125f, "1:05"}, {59.625f, "0:59"}, {0.5f, "0:00"}};
  for (const auto& l : labels) {
    // The step takes 0.125 s off before the label is read, and fractions are dropped: 75 becomes
    // 74.875 and shows 1:14, while 65.125 becomes exactly 65 and shows 1:05. The last entry leaves
    // 0.375 s for the checks after the loop.
    red.timeToFinish = l.left;
    match.Step();
    EXPECT_EQ(label->text, l.text) << l.left;
  }
  EXPECT_FLOAT_EQ(blue.timeToFinish, 75.0f) << "a seat without the chance keeps its time";
  match.Step(2);
  EXPECT_EQ(label->text, "0:00");  // 0.125 s left
  match.Step();
  EXPECT_EQ(label->text, "Lose!");
  match.Step(3);
  EXPECT_EQ(match.results().winners.front(), GotiColor::Blue);
}

TEST(BlitzClock, AStoppedClockSleepsAndRunsAgainWithItsSeatsChance) {
  auto config = Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}});
  config.blitz = true;
  MatchWorld match(config, 1.0f / 8.0f);
  match.Load();
  match.Step(4);
  TimeManager& red = ClockOf(GotiColor::Red);
  TimeManager& blue = ClockOf(GotiColor::Blue);
  ASSERT_EQ(match.gm().currentGotiColor, GotiColor::Red);
  EXPECT_TRUE(blue.UpdateAsleep());
  EXPECT_FLOAT_EQ(blue.timeToFinish, 75.0f);
  match.GiveChance(GotiColor::Blue);
  // Read after the chance has passed, so the time Red used during its own turn does not enter the
  // comparison.
  const float redLeft = red.timeToFinish;
  match.Step(3);
  EXPECT_TRUE(red.UpdateAsleep());
  EXPECT_FLOAT_EQ(red.timeToFinish, redLeft);
  // Four frames are counted although three are stepped here, because handing over the chance
  // already costs Blue one: 75 - 0.5 = 74.5.
  EXPECT_FLOAT_EQ(blue.timeToFinish, 75.0f - 4 * 0.125f);  // from the frame the chance came
}

TEST(BlitzClock, AfterTheEndTheLastClockMayRunOutWithoutChangingPlaces) {
  auto config = Seats({{GotiColor::Red, false}, {GotiColor::Blue, true}});
  config.blitz = true;
  MatchWorld match(config);
  match.Load();
  match.Step();
  match.computer().On = false;
  match.FinishSeat(GotiColor::Red);
  ASSERT_TRUE(match.StepUntil([&] { return match.results().gameState == GameState::Win; }, 400));
  // The seat holding the chance when the match ends is the one whose clock can still run. It may
  // be the winner's, and its expiry must not cost Red first place.
  const GotiColor lastChance = match.gm().currentGotiColor;
  TimeManager& clock = ClockOf(lastChance);
  const engine::Ref<engine::TextMesh> label = clock.timerText;
  clock.timeToFinish = 0.05f;
  match.Step(5);
  EXPECT_EQ(label->text, "Lose!");
  const std::vector<GotiColor> expected{GotiColor::Red, GotiColor::Blue};
  EXPECT_EQ(match.results().winners, expected);
  EXPECT_EQ(match.results().winFeedbackText->text, "You Win!");
}

TEST(BlitzClock, IsHiddenAndStillOutsideBlitz) {
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step(30);
  EXPECT_FALSE(match.gm().timeManager->ActiveSelf());
  EXPECT_FLOAT_EQ(ClockOf(GotiColor::Red).timeToFinish, 75.0f);
}

// Both tokens are placed by the same cell numbering, so Red stands two cells behind Blue and a
// roll of 2 (4 + 2 = 6) lands on it. The frame after the roll is settled lets the tokens take it
// in before Red is chosen.
TEST(OneKicked, TheFirstCaptureEndsATwoSeatMatchWithTheCapturerFirst) {
  MatchWorld match(
      Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}, LudoGameMode::OneKickedLudo));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, PointOn(GotiColor::Red, 4));
  match.Place(match.Token(GotiColor::Blue, 0), PointOn(GotiColor::Blue, 6));
  match.Step();
  match.Settle(2);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return match.results().winners.size() == 2; }, 200));
  EXPECT_EQ(match.results().winners.front(), GotiColor::Red);
  match.Step(2);
  EXPECT_FALSE(red.gameObject().ActiveSelf()) << "the winner's tokens leave the board";
}

}  // namespace

namespace {

// The challenge counters grow once per finished match, by who took first place and whether a
// person's seat brought every token home.
TEST(Results, AFinishedMatchFeedsTheChallengeCounters) {
  const struct {
    const char* name;
    bool redIsComputer;
    int score;
    int reached;
  } cases[] = {{"a person wins with all tokens home", false, 1, 1},
               {"the computer wins", true, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatchWorld match(Seats({{GotiColor::Red, c.redIsComputer}, {GotiColor::Blue, false}}));
    // Starting from 4 tells an increment, which gives 5, from a plain write of 1. The other two
    // counters are expected at 0 in the second case after the first left them at 1, so the test
    // relies on a new MatchWorld clearing them.
    qv::QVPrefs::SetInt("PlayedGame", 4);
    match.Load();
    match.Step();
    match.FinishSeat(GotiColor::Red);
    match.Step(2);
    EXPECT_EQ(qv::QVPrefs::GetInt("PlayedGame"), 4) << "written when the result opens";
    match.Step(125);
    ASSERT_TRUE(match.results().winMenu->ActiveSelf());
    EXPECT_EQ(qv::QVPrefs::GetInt("PlayedGame"), 5);
    EXPECT_EQ(qv::QVPrefs::GetInt("Score"), c.score);
    EXPECT_EQ(qv::QVPrefs::GetInt("ReachedDistance"), c.reached);
    // Another second with the menu open, to show that the counter does not grow with each frame.
    match.Step(60);
    EXPECT_EQ(qv::QVPrefs::GetInt("PlayedGame"), 5) << "once per match";
  }
}

}  // namespace
