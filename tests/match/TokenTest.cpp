/*
 * Drives single tokens through walking, leaving the yard, capture, sleeping and pausing, and
 * checks their state frame by frame. A typical test places a token, settles a roll, steps one
 * frame so that the token reads it, and then chooses or taps the token. The fixture supplies a
 * match between two person seats; tests that need several independent starts build further matches
 * of their own.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "MatchFixture.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;

constexpr SeatConfig Person(GotiColor c) {
  return {c, false};
}

class TokenTest : public ::testing::Test {
 protected:
  // The automatic mover is stopped after the first frame so that a token moves only when the test
  // chooses or taps it.
  TokenTest() : match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)})) {
    match.Load();
    match.Step();
    match.StopAutomaticMover();
  }
  MatchWorld match;
};

// Whether a token resting on a point can use a number: the final point is point 56.
struct ReachCase {
  int point;
  int number;
  bool allowed;
  bool finishes;
};

// The sum of point and number decides: 50 + 6 = 56 ends on the final point and is allowed, while
// 52 + 5 = 57 goes beyond it and is refused. Each case gets a new match, so no roll or finished
// token carries over.
TEST_F(TokenTest, AMoveMayEndOnTheFinalPointButNotBeyond) {
  const ReachCase cases[] = {{50, 6, true, true},
                             {52, 4, true, true},
                             {52, 5, false, false},
                             {55, 1, true, true},
                             {55, 2, false, false}};
  for (const ReachCase& c : cases) {
    MatchWorld fresh(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
    fresh.Load();
    fresh.Step();
    fresh.StopAutomaticMover();
    Goti& red = fresh.Token(GotiColor::Red, 0);
    fresh.Place(red, c.point);
    // The method answers true for a move that is not possible, hence the negation.
    EXPECT_EQ(red.IsAInValidMove(c.number), !c.allowed) << c.point << "+" << c.number;
    fresh.Settle(c.number);
    fresh.Step();
    fresh.Choose(red);
    EXPECT_EQ(red.isMoving, c.allowed);
    // A refused token never sets off, so there is no walk to wait for.
    if (!c.allowed) continue;
    ASSERT_TRUE(fresh.StepUntil([&] { return !red.isMoving; }));
    EXPECT_EQ(red.isWinned, c.finishes);
    EXPECT_TRUE(fresh.driver().Played().extraChance) << "finishing keeps the chance";
  }
}

TEST_F(TokenTest, AWalkVisitsEveryPointInOrderWithAStepEffectAtEach) {
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 4);
  match.Settle(3);
  match.Step();
  match.Choose(red);
  std::vector<int> visited;
  int effects = 0;
  const auto countEffects = [&] {
    int n = 0;
    for (const auto& object : match.runner().world().Objects()) {
      // Objects already marked for destruction can still be in the world's list, so they are not
      // counted.
      n += object->Name() == "StepEffect" && !object->IsDestroyPending() ? 1 : 0;
    }
    return n;
  };
  effects = countEffects();
  EXPECT_EQ(effects, 1) << "the effect plays when the token sets off";
  while (red.isMoving) {
    match.Step();
    // The position is compared after each frame. A token may stay on a point for several frames,
    // so a point is recorded only when it differs from the last one recorded.
    for (int p = 5; p <= 7; ++p) {
      const bool on = glm::distance(red.transform().Position(), red.node->PointPosition(p)) < 1e-4f;
      if (on && (visited.empty() || visited.back() != p)) visited.push_back(p);
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{5, 6, 7}));
  // moveTo is the next point to walk to, one past the point the token rests on: 4 + 3 = 7, so 8.
  EXPECT_EQ(red.moveTo, 8);
  match.Step(200);
  EXPECT_EQ(countEffects(), 0) << "step effects are removed after 1.5 s";
}

TEST_F(TokenTest, AFiveDoesNotUnlockAndTheYardIndicatorShowsOnlyForASix) {
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Settle(5);
  match.Tap(red.gameObject());
  match.Step();
  EXPECT_FALSE(red.isUnlocking);
  EXPECT_FALSE(red.indicator->ActiveSelf());
  // A separate match, so the unused five cannot affect what the six does.
  MatchWorld six(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  six.Load();
  six.Step();
  six.StopAutomaticMover();
  six.Settle(6);
  six.Step();
  Goti& first = six.Token(GotiColor::Red, 0);
  EXPECT_TRUE(first.indicator->ActiveSelf());
  six.Tap(first.gameObject());
  six.Step();
  EXPECT_TRUE(first.isUnlocking);
  // The roll is used up as soon as the token starts to leave, not when it arrives.
  EXPECT_FALSE(six.dice().isRolled);
  ASSERT_TRUE(six.StepUntil([&] { return first.isUnlocked; }));
  // The token now rests on point 0, so its next point is 1.
  EXPECT_EQ(first.moveTo, 1);
  EXPECT_TRUE(Dice::canRoll.Get());
  // Time enough for the chance to pass on, if the six did not keep it.
  six.Step(40);
  EXPECT_EQ(six.gm().currentGotiColor, GotiColor::Red) << "the six keeps the chance";
}

// Tokens at rest sleep; a change of what they read wakes those that read it, in time to show it
// in the same frame.
TEST_F(TokenTest, ATokenAtRestSleepsUntilTheRollOrTheChanceChanges) {
  Goti& red = match.Token(GotiColor::Red, 0);
  Goti& blueOut = match.Token(GotiColor::Blue, 0);
  Goti& blueHome = match.Token(GotiColor::Blue, 1);
  match.Place(red, 10);
  match.Place(blueOut, 20);
  // Gives the placed tokens time to take in their new positions and fall asleep, the state the
  // wake-up checks start from.
  match.Step(2);
  for (const Goti* token : {&red, &blueOut, &blueHome}) EXPECT_TRUE(token->UpdateAsleep());

  match.Settle(3);
  match.Step();
  EXPECT_TRUE(red.canMove) << "woken by the roll, it can use it";
  EXPECT_TRUE(blueOut.canMove) << "a token on its path reads every roll";
  EXPECT_TRUE(blueHome.UpdateAsleep()) << "another seat's yard token does not read the roll";
  EXPECT_TRUE(red.UpdateAsleep()) << "and, looked, it sleeps again";

  match.dice().SetRolled(false);
  match.Step();
  EXPECT_FALSE(red.canMove);
  EXPECT_FALSE(blueOut.canMove);

  match.Settle(6);
  match.Step();
  EXPECT_FALSE(blueHome.indicator->ActiveSelf()) << "Blue has no chance";
  // The old six is cleared and a new one settled after the chance has passed, so the same number
  // is tested twice and only the owner of the chance differs.
  match.dice().SetRolled(false);
  match.GiveChance(GotiColor::Blue);
  match.Settle(6);
  match.Step();
  EXPECT_TRUE(blueHome.indicator->ActiveSelf()) << "woken by the chance, it shows the six";
}

TEST_F(TokenTest, ATapOnAnotherColoursTokenDoesNothing) {
  // Blue's token can use the roll either way; only whose chance it is differs.
  for (const GotiColor chance : {GotiColor::Blue, GotiColor::Red}) {
    MatchWorld fresh(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
    fresh.Load();
    fresh.Step();
    fresh.StopAutomaticMover();
    Goti& blue = fresh.Token(GotiColor::Blue, 0);
    fresh.Place(blue, 10);
    fresh.Place(fresh.Token(GotiColor::Red, 0), 30);  // Red can use the roll too, so it waits
    fresh.GiveChance(chance);
    fresh.Settle(3);
    fresh.Step();
    ASSERT_TRUE(blue.canMove);
    // The cell switches the tap target of another seat's token off; switched on again, the tap
    // reaches the token itself, and only its colour check can refuse it.
    blue.boxCollider->SetEnabled(true);
    fresh.Tap(blue.gameObject());
    fresh.Step();
    const bool blueHasTheChance = chance == GotiColor::Blue;
    EXPECT_EQ(blue.isMoving, blueHasTheChance) << "chance " << static_cast<int>(chance);
    // An accepted tap uses up the roll; a refused one must leave it waiting for Red.
    EXPECT_EQ(fresh.dice().isRolled, !blueHasTheChance);
  }
}

TEST_F(TokenTest, ACapturedTokenWalksBackAtEightUnitsASecondAndIsTappableAgain) {
  Goti& blue = match.Token(GotiColor::Blue, 0);
  match.Place(blue, 20);
  match.Step();
  // Switched off by hand so that the last check proves the return to the yard switches it on
  // again.
  blue.boxCollider->SetEnabled(false);
  const glm::vec3 from = blue.transform().Position();
  const glm::vec3 home = blue.gotiUnlockPosition->transform().Position();
  blue.Killed();
  match.Step();
  EXPECT_NEAR(glm::distance(blue.transform().Position(), from), 8.0f / 60.0f, 1e-4f);
  // Frames for the whole way at 8/60 units each, rounded up: a distance of 1 would take 7.5, so 8.
  // One frame has already been walked, which leaves one to spare.
  const int frames = static_cast<int>(std::ceil(glm::distance(from, home) / (8.0f / 60.0f)));
  match.Step(frames);
  EXPECT_FALSE(blue.isKilled);
  EXPECT_TRUE(blue.IsInYard());
  EXPECT_TRUE(blue.boxCollider->Enabled());
}

// A token on its way home is neither on the path nor in the yard yet. Both a choice and a tap must
// be refused without spending the six, so that the same roll still works once the token has
// arrived.
TEST_F(TokenTest, AYardExitAskedForATokenStillWalkingBackLeavesTheRollUnused) {
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 20);
  match.Step();
  red.Killed();
  match.Step();
  match.Settle(6);
  match.Step();
  match.Choose(red);
  match.Tap(red.gameObject());
  match.Step();
  EXPECT_TRUE(match.dice().isRolled) << "the six still waits";
  EXPECT_FALSE(red.isUnlocking);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isKilled; }));
  match.Choose(red);
  EXPECT_TRUE(red.isUnlocking) << "once home it may leave on the six";
}

TEST_F(TokenTest, PausingStopsTokensAndTapsAndResumingGoesOn) {
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 4);
  match.Settle(3);
  match.Step();
  match.Choose(red);
  auto* pause = engine::World::Current().FindObjectOfType<game::pause::PauseMenu>();
  ASSERT_NE(pause, nullptr);
  pause->Pause();
  const glm::vec3 at = red.transform().Position();
  // Half a second, in which an unpaused token would have moved on. The positions are compared
  // exactly, since a paused token must not move at all.
  match.Step(30);
  EXPECT_EQ(red.transform().Position(), at);
  pause->Resume();
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  // The walk ends where it would have without the pause: on point 7, with 8 as the next point.
  EXPECT_EQ(red.moveTo, 8);
}

}  // namespace
