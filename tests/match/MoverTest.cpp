/*
 * Settles rolls by hand and checks when the automatic mover plays for a seat: it acts for a person
 * with one obvious move, and leaves real choices and computer seats alone. Tokens are placed and a
 * frame is stepped before the roll, so that they are at rest on their cells when the mover looks
 * at them.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;

// What the automatic mover does for a person's seat after a roll settles.
struct MoverCase {
  const char* name;
  std::vector<int> points;  // Red's tokens on the path (56 = finished); the rest in the yard
  int number;
  // Tokens are counted from 0 in spawning order, so -1 matches no index and every token is then
  // expected to stay still.
  int movedToken;  // index of the token that moves or leaves the yard; -1 for none
  friend void PrintTo(const MoverCase& c, std::ostream* os) { *os << c.name; }
};

class AutomaticMoves : public ::testing::TestWithParam<MoverCase> {};

TEST_P(AutomaticMoves, PlayOnlyTheObviousMove) {
  const MoverCase& c = GetParam();
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  // Tokens without an entry are left where they spawned, in the yard.
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    match.Place(match.Token(GotiColor::Red, static_cast<int>(i)), c.points[i]);
  }
  match.Step();
  match.Settle(c.number);
  match.Step(2);
  for (int i = 0; i < 4; ++i) {
    const Goti& t = match.Token(GotiColor::Red, i);
    // Checks all four tokens, so a second token moving along with the right one fails too.
    EXPECT_EQ(t.isMoving, i == c.movedToken) << "token " << i;
  }
}

// A six with one token out is a choice, as it could also bring out another. With tokens on 54 and
// 10 and a roll of 4, the first would need point 58, beyond the final 56, so only the second can
// move.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomaticMoves,
    ::testing::Values(MoverCase{"SixWithAllInTheYardBringsOutTheFirst", {}, 6, 0},
                      MoverCase{"ThreeWithAllInTheYardDoesNothing", {}, 3, -1},
                      MoverCase{"FourWithOneOutMovesIt", {10}, 4, 0},
                      MoverCase{"SixWithOneOutWaitsForThePlayer", {10}, 6, -1},
                      MoverCase{"SixWithThreeFinishedMovesTheLast", {56, 56, 56, 20}, 6, 3},
                      MoverCase{"TwoChoicesWaitForThePlayer", {10, 20}, 2, -1},
                      MoverCase{"OnlyTheUnblockedTokenMoves", {54, 10}, 4, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AutomaticMover, NeverMovesAComputerSeatsTokens) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  // Switches the computer's own play off, so any movement would have to come from the automatic
  // mover.
  match.computer().On = false;
  match.Place(match.Token(GotiColor::Red, 0), 10);
  match.Step();
  match.Settle(4);
  match.Step(3);
  EXPECT_FALSE(match.Token(GotiColor::Red, 0).isMoving);
  // The roll is still waiting to be used, so the mover did not spend it either.
  EXPECT_TRUE(match.dice().isRolled);
}

game::match::AutomaticMover& MoverOf(MatchWorld& match) {
  return *match.gm().gameObject().GetComponent<game::match::AutomaticMover>();
}

TEST(AutomaticMover, StartsAMoveWhilePausedThatWalksOnResume) {
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 10);
  match.Step();
  match.Settle(4);
  // Holds the mover back for one frame; otherwise it would start the move before the game is
  // paused.
  match.StopAutomaticMover();
  match.Step();  // the token sees that it can use the roll
  MoverOf(match).SetEnabled(true);
  auto* pause = engine::World::Current().FindObjectOfType<game::pause::PauseMenu>();
  pause->Pause();
  match.Step(3);
  EXPECT_TRUE(red.isMoving);
  // Place(10) leaves moveTo at 11, one past the token's point, and the roll of 4 makes it 15.
  EXPECT_EQ(red.moveTo, 15);
  const glm::vec3 at = red.transform().Position();
  match.Step(10);
  EXPECT_EQ(red.transform().Position(), at);
  pause->Resume();
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
}

}  // namespace
