#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "game/match/KeyboardPlay.h"

namespace {

using namespace matchtest;
using game::match::ComputerAI;
using game::match::ComputerAIHandler;

class ComputerTest : public ::testing::Test {
 protected:
  ComputerTest() : match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, false}})) {
    match.Load();
    match.Step();
    match.computer().On = false;  // the tests drive the choice
    match.StopAutomaticMover();
  }
  ComputerAI& Ai(Goti& goti) { return *goti.computerAI.Get(); }
  // Sets where a token was last found, as a cell would.
  void At(Goti& goti, int cell) { goti.currentNodeIndex = cell; }
  MatchWorld match;
};

// The scoring rules in their order of precedence.
struct ScoreCase {
  const char* name;
  int cell;                    // the Red token's cell number
  int moveTo;                  // its moveTo
  int number;                  // the settled roll
  std::vector<int> opponents;  // cell numbers of Blue tokens
  float risk;                  // expected; NaN keeps the previous value (set to 0.5 before)
  float advantage;
};

TEST_F(ComputerTest, ScoringRulesApplyInTheirOrder) {
  const float keep = 0.5f;
  const ScoreCase cases[] = {
      {"CaptureAhead", 20, 20, 3, {23}, keep, 1.0f},
      {"CaptureBeatsTheLastButOnePoint", 20, 53, 3, {23}, keep, 1.0f},
      {"EndsOnPointFiftyFive", 50, 52, 4, {}, 0.0f, 0.75f},
      {"OntoTheFinalPointIsNoSpecialScore", 50, 53, 4, {}, 0.25f, keep},
      {"OpponentTwoAhead", 20, 20, 6, {22}, 0.2f, 0.25f},
      {"OpponentBehindIsTestedAtEachDistanceFirst", 20, 20, 6, {22, 19}, 0.1f, 0.314f},
      {"OnASafePointAlone", 14, 14, 6, {}, 0.1f, keep},
      {"OnAPlainCellAlone", 15, 15, 6, {}, 0.25f, keep},
      {"ANumberOffTheBoardIsFoundToo", 2, 2, 6, {-1}, 0.1f, 0.314f},
  };
  for (const ScoreCase& c : cases) {
    Goti& red = match.Token(GotiColor::Red, 0);
    ComputerAI& ai = Ai(red);
    ai.risk = keep;
    ai.advantage = keep;
    red.isUnlocked = true;
    red.moveTo = c.moveTo;
    At(red, c.cell);
    for (int i = 0; i < 4; ++i) At(match.Token(GotiColor::Blue, i), -100 - i);
    for (std::size_t i = 0; i < c.opponents.size(); ++i) {
      At(match.Token(GotiColor::Blue, static_cast<int>(i)), c.opponents[i]);
    }
    match.dice().number = c.number;
    ai.CalculateEvaluation();
    EXPECT_TRUE(ai.Calculated) << c.name;
    EXPECT_FLOAT_EQ(ai.Risk(), c.risk) << c.name;
    EXPECT_FLOAT_EQ(ai.Advantage(), c.advantage) << c.name;
  }
}

TEST_F(ComputerTest, WithoutSafePointsAnUnscoredTokenStaysUncalculated) {
  Goti& red = match.Token(GotiColor::Red, 0);
  red.isUnlocked = true;
  red.moveTo = 15;
  At(red, 15);
  match.computer().safePointsIndex.clear();
  match.dice().number = 6;
  Ai(red).Calculated = false;
  Ai(red).CalculateEvaluation();
  EXPECT_FALSE(Ai(red).Calculated);
}

// The choice between two candidates in spawning order A, B.
struct ChoiceCase {
  float riskA, advantageA, riskB, advantageB;
  int chosen;  // 0 = A, 1 = B
};

TEST_F(ComputerTest, ACandidateReplacesAnEarlierOneOnlyWhenBetterOnBothScores) {
  const ChoiceCase cases[] = {{0.25f, 0.25f, 0.1f, 0.314f, 1},
                              {0.1f, 0.314f, 0.0f, 0.314f, 0},
                              {0.5f, 0.2f, 0.5f, 0.2f, 0},
                              {0.3f, 1.0f, 0.1f, 0.5f, 0}};
  Goti& a = match.Token(GotiColor::Red, 0);
  Goti& b = match.Token(GotiColor::Red, 1);
  match.Place(a, 10);
  match.Place(b, 20);
  match.dice().number = 3;
  for (const ChoiceCase& c : cases) {
    Ai(a).risk = c.riskA;
    Ai(a).advantage = c.advantageA;
    Ai(b).risk = c.riskB;
    Ai(b).advantage = c.advantageB;
    EXPECT_EQ(match.computer().bestTokenToMove(), c.chosen == 0 ? &a : &b);
  }
}

TEST_F(ComputerTest, NoCandidateWhenEveryMoveWouldOvershoot) {
  match.Place(match.Token(GotiColor::Red, 0), 54);
  match.dice().number = 5;
  EXPECT_EQ(match.computer().bestTokenToMove(), nullptr);
}

TEST(ComputerPlayer, ASixBringsOutTheFirstYardTokenEvenWhenACaptureWasPossible) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  Goti& out = match.Token(GotiColor::Red, 0);
  match.Place(out, PointOn(GotiColor::Red, 11));
  match.Place(match.Token(GotiColor::Blue, 0), PointOn(GotiColor::Blue, 17));  // 6 ahead
  match.Step(2);
  match.computer().rollDice = true;  // no roll of its own
  match.Settle(6);
  match.Step(3);
  EXPECT_TRUE(match.Token(GotiColor::Red, 1).isUnlocking);
  EXPECT_FALSE(out.isMoving);
}

TEST(ComputerPlayer, ASixWithAllFourOutMovesTheBestToken) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  for (int i = 0; i < 4; ++i) match.Place(match.Token(GotiColor::Red, i), 10 * i + 1);
  match.Step(2);
  match.computer().rollDice = true;
  match.Settle(6);
  match.Step(3);
  int moving = 0;
  for (int i = 0; i < 4; ++i) moving += match.Token(GotiColor::Red, i).isMoving ? 1 : 0;
  EXPECT_EQ(moving, 1);
}

// Between rolls the die, its animation, the automatic mover, the computer and the results
// sleep, and keyboard play for good when no seat is a person's; the next roll and change of
// chance wake them, so the match plays on.
TEST(ComputerPlayer, TheControllersSleepBetweenRollsAndTheMatchGoesOn) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, true}}), 1.0f / 15.0f);
  match.Load();
  match.Step();
  Dice& dice = match.dice();
  const auto& physics = *dice.GetComponent<game::match::DicePhysics>();
  const auto& mover = *match.gm().GetComponent<game::match::AutomaticMover>();
  ASSERT_TRUE(match.StepUntil([&] { return dice.settledRolls == 1 && !dice.isRolled; }, 200));
  match.Step();
  EXPECT_TRUE(dice.UpdateAsleep());
  EXPECT_TRUE(physics.UpdateAsleep());
  EXPECT_TRUE(mover.UpdateAsleep());
  EXPECT_TRUE(match.computer().UpdateAsleep());
  EXPECT_TRUE(match.results().UpdateAsleep());
  EXPECT_TRUE(match.gm().GetComponent<game::match::KeyboardPlay>()->UpdateAsleep())
      << "no person's seat: the keys have nothing to do";
  ASSERT_TRUE(match.StepUntil([&] { return dice.settledRolls == 6; }, 1000));
  EXPECT_EQ(dice.acceptedRolls, 6);
}

TEST(ComputerPlayer, RollsAfterItsWaitAndNotWhilePaused) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, false}}), 1.0f / 64.0f);
  match.Load();
  match.Step();
  auto* pause = engine::World::Current().FindObjectOfType<game::pause::PauseMenu>();
  pause->Pause();
  match.Step(100);
  EXPECT_EQ(match.dice().acceptedRolls, 0);
  pause->Resume();
  // Four tokens add the frame time each, 4/64 per frame: the first frame before the pause and
  // three after it reach 0.25 s exactly; the next one exceeds it.
  match.Step(3);
  EXPECT_EQ(match.dice().acceptedRolls, 0);
  match.Step();
  EXPECT_EQ(match.dice().acceptedRolls, 1);
  EXPECT_TRUE(match.computer().rollDice);
}

}  // namespace

namespace {

using namespace matchtest;

// At 1/15 s frames the computer's roll wait is over within one frame, before the finished seat
// has been placed (that happens in the frame after its last token arrives).
TEST(ComputerSeat, ASeatWhoseLastTokenFinishesRollsNoMore) {
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    MatchWorld match(
        Seats({{GotiColor::Red, true}, {GotiColor::Green, true}, {GotiColor::Blue, true}}),
        frameTime);
    match.Load();
    match.computer().On = false;
    match.Step();
    for (int i = 0; i < 3; ++i) match.Place(match.Token(GotiColor::Red, i), 56);
    Goti& last = match.Token(GotiColor::Red, 3);
    match.Place(last, 52);
    match.Settle(4);
    match.Step();
    match.Choose(last);
    match.computer().On = true;
    ASSERT_TRUE(match.StepUntil([&] {
      EXPECT_FALSE(match.gm().currentGotiColor == GotiColor::Red && match.dice().isRolling)
          << "1/" << std::lround(1.0f / frameTime) << " s frames";
      return match.gm().currentGotiColor == GotiColor::Green;
    }));
    EXPECT_EQ(match.results().winners, std::vector<GotiColor>{GotiColor::Red});
    ASSERT_TRUE(match.StepUntil([&] { return match.dice().isRolling; }));
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Green);
  }
}

}  // namespace
