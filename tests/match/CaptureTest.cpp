/*
 * Checks what happens when a token ends its walk on an occupied cell, and how tokens sharing a
 * cell are laid out. The tests run the match scene through MatchWorld: Load and a first Step spawn
 * the tokens, Place sets a position and hands it to the match driver, and Settle fixes the roll.
 * Where a token walks, Choose or a tap starts it. The order matters, since Token has nothing to
 * return before the first Step and the driver decides from the position it was last given.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchFixture.h"
#include "content/match/BoardLayout.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;

constexpr SeatConfig Person(GotiColor c) {
  return {c, false};
}

// Red (with the chance) walks 2 points onto a cell where a Blue token rests.
struct CaptureCase {
  // Becomes the test's name suffix, so it must be unique and use only letters and digits.
  const char* name;
  LudoGameMode mode;
  int cell;  // 5 is a plain track cell, 9 a star (safe point)
  bool redSentBack;
  bool blueSentBack;
  // True when the capture alone puts Red first in the winners list.
  bool redPlaced;
  // GoogleTest finds this friend by argument lookup and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }
};

class Captures : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(Captures, FollowTheVariantsRules) {
  const CaptureCase& c = GetParam();
  // Green's seat leaves two seats besides Red's, so the chance still has somewhere to go when Red
  // is placed.
  MatchWorld match(
      Seats({Person(GotiColor::Red), Person(GotiColor::Blue), Person(GotiColor::Green)}, c.mode));
  match.Load();
  match.Step();
  // Red will have a single token out, a move the automatic mover would play itself before Choose.
  match.StopAutomaticMover();
  Goti& red = match.Token(GotiColor::Red, 0);
  Goti& blue = match.Token(GotiColor::Blue, 0);
  // Cell numbers are shared by all colours but path points are not, so each colour converts the
  // cell through its own path. Two points short of it, a roll of 2 ends exactly there.
  match.Place(red, PointOn(GotiColor::Red, c.cell) - 2);
  match.Place(blue, PointOn(GotiColor::Blue, c.cell));
  match.Step();
  match.Settle(2);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  EXPECT_EQ(red.isKilled, c.redSentBack);
  EXPECT_EQ(blue.isKilled, c.blueSentBack);
  const auto& winners = match.results().winners;
  // The empty check comes first because front() on an empty vector is undefined.
  EXPECT_EQ(!winners.empty() && winners.front() == GotiColor::Red, c.redPlaced);
  const bool captured = c.redSentBack || c.blueSentBack;
  // 30 frames at 1/60 s give the change of chance half a second to happen.
  match.Step(30);
  // Either token sent back counts: AntiOnPlainCell returns Red itself and Red still keeps the
  // chance. OneKickedOnPlainCell is also a capture, but it places Red, so the chance goes on to
  // Blue.
  if (captured && !c.redPlaced) {
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red) << "a capture keeps the chance";
  } else {
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
  }
}

// On a plain cell the arriving token captures, except in AntiLudo, where it is the one sent back.
// On a star nobody is sent back, except in AntiLudo, where the resting token is.
INSTANTIATE_TEST_SUITE_P(
    Variants, Captures,
    ::testing::Values(
        CaptureCase{"NormalOnPlainCell", LudoGameMode::NormalLudo, 5, false, true, false},
        CaptureCase{"NormalOnSafePoint", LudoGameMode::NormalLudo, 9, false, false, false},
        CaptureCase{"AtomicOnPlainCell", LudoGameMode::AtomicLudo, 5, false, true, false},
        CaptureCase{"AtomicOnSafePoint", LudoGameMode::AtomicLudo, 9, false, false, false},
        CaptureCase{"AntiOnPlainCell", LudoGameMode::AntiLudo, 5, true, false, false},
        CaptureCase{"AntiOnSafePoint", LudoGameMode::AntiLudo, 9, false, true, false},
        CaptureCase{"OneKickedOnPlainCell", LudoGameMode::OneKickedLudo, 5, false, true, true},
        CaptureCase{"OneKickedOnSafePoint", LudoGameMode::OneKickedLudo, 9, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Red walks from cell 6 to 8 and captures the target there. Each other token isolates one rule:
// cell 7 holds a Blue and a Red token, so only colour can separate them, while cell 9 is as near
// along the track as 7 but is a star. Cell 12 is simply too far away.
TEST(AtomicExplosion, ReachesNeighbouringCellsButSparesSafePointsAndItsOwnColour) {
  MatchWorld match(
      Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}, LudoGameMode::AtomicLudo));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  Goti& red = match.Token(GotiColor::Red, 0);
  Goti& redFriend = match.Token(GotiColor::Red, 1);
  Goti& target = match.Token(GotiColor::Blue, 0);
  Goti& neighbour = match.Token(GotiColor::Blue, 1);
  Goti& onStar = match.Token(GotiColor::Blue, 2);
  Goti& far = match.Token(GotiColor::Blue, 3);
  match.Place(red, PointOn(GotiColor::Red, 6));
  match.Place(target, PointOn(GotiColor::Blue, 8));
  match.Place(neighbour, PointOn(GotiColor::Blue, 7));
  match.Place(onStar, PointOn(GotiColor::Blue, 9));
  match.Place(redFriend, PointOn(GotiColor::Red, 7));
  match.Place(far, PointOn(GotiColor::Blue, 12));
  match.Step(2);
  match.Settle(2);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  EXPECT_TRUE(target.isKilled);
  EXPECT_TRUE(neighbour.isKilled) << "one square away is within 1.5 units";
  EXPECT_FALSE(onStar.isKilled) << "a token on a safe point is spared";
  EXPECT_FALSE(far.isKilled);
  EXPECT_FALSE(redFriend.isKilled);
  EXPECT_FALSE(red.isKilled);
  // One explosion effect per opponent on the cell, removed after 3 s.
  engine::World& world = engine::World::Current();
  EXPECT_NE(world.Find("Explosion"), nullptr);
  // 179 frames are about 2.98 s and two more make 3.02 s, so the 3 s limit is bracketed with a
  // frame to spare on each side.
  match.Step(179);
  EXPECT_NE(world.Find("Explosion"), nullptr);
  match.Step(2);
  EXPECT_EQ(world.Find("Explosion"), nullptr);
}

TEST(CellLayout, ThreeTokensFillTheGridColumnByColumn) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Yellow)}));
  match.Load();
  match.Step();
  const int point = PointOn(GotiColor::Yellow, 30);
  for (int i = 0; i < 3; ++i) match.Place(match.Token(GotiColor::Yellow, i), point);
  match.Step(3);
  std::vector<glm::vec3> slots;
  for (int i = 0; i < 3; ++i) {
    const Goti& t = match.Token(GotiColor::Yellow, i);
    // The mesh's local position is its offset within the cell, separate from the token's own
    // position on the board.
    slots.push_back(t.gotiMesh->transform().LocalPosition());
    EXPECT_EQ(t.gotiMesh->transform().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(t.currentNodeIndex, 30);
  }
  // Sorting by x, then y, makes the checks independent of which token got which slot: the first
  // two must share a column and the third must lie to the right.
  std::sort(slots.begin(), slots.end(),
            [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  EXPECT_FLOAT_EQ(slots[0].x, slots[1].x);
  EXPECT_NE(slots[0].y, slots[1].y);
  EXPECT_GT(slots[2].x, slots[0].x);
  // At scale 0.5 a token reaches 0.25 to each side of its centre, so x may be at most 0.25 from
  // the middle of a unit square.
  for (const glm::vec3& s : slots) EXPECT_LE(std::abs(s.x) + 0.25f, 0.5f) << "inside the square";
  const auto& cells = match.gm().StackingSystems();
  const auto cell = std::find_if(cells.begin(), cells.end(), [](const auto& ref) {
    return ref.Get() != nullptr && ref.Get()->gotis.size() == 3;
  });
  ASSERT_NE(cell, cells.end());
  EXPECT_TRUE(cell->Get()->UpdateAsleep()) << "its tokens rest and are laid out: the cell sleeps";
}

// Red's and Blue's first tokens on the star nine points after Red's start, which they share
// without a capture; the automatic mover is stopped.
struct TokensOnAStar {
  // Runs inside the initializer of red, because the tokens must have spawned before a reference to
  // one can be taken.
  static MatchWorld& Started(MatchWorld& m) {
    m.Load();
    m.Step();
    m.StopAutomaticMover();
    return m;
  }
  TokensOnAStar()
      : red(Started(match).Token(GotiColor::Red, 0)), blue(match.Token(GotiColor::Blue, 0)) {
    match.Place(red, PointOn(GotiColor::Red, 9));
    match.Place(blue, PointOn(GotiColor::Blue, 9));
  }
  // Must stay declared before red and blue: members are initialized in declaration order, and both
  // references point into this world.
  MatchWorld match{Seats({Person(GotiColor::Red), Person(GotiColor::Blue)})};
  Goti& red;
  Goti& blue;
};

TEST(CellLayout, TheCurrentSeatsUsableTokenIsFullSizeAndTheOtherSeatsIsHalfSize) {
  TokensOnAStar star;
  MatchWorld& match = star.match;
  Goti& red = star.red;
  Goti& blue = star.blue;
  match.Step(2);
  match.Settle(3);
  match.Step(3);
  EXPECT_EQ(red.gotiMesh->transform().LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(red.gotiMesh->transform().LocalScale(), glm::vec3(1.0f));
  // With only Red's collider enabled, a tap on the shared square cannot land on Blue's token.
  EXPECT_TRUE(red.boxCollider->Enabled());
  EXPECT_EQ(blue.gotiMesh->transform().LocalScale(), glm::vec3(0.5f));
  EXPECT_FALSE(blue.boxCollider->Enabled());
  EXPECT_TRUE(red.OnSafePoint);
  // A tap on the shared square reaches Red's token.
  match.Tap(red.gameObject());
  match.Step();
  EXPECT_TRUE(red.isMoving);
}

// Nothing moves here: the layout must follow the roll and the chance alone.
TEST(CellLayout, TokensAtRestFollowTheRollAndTheChance) {
  TokensOnAStar star;
  MatchWorld& match = star.match;
  Goti& red = star.red;
  Goti& blue = star.blue;
  match.Step(3);
  const auto scale = [](const Goti& t) { return t.gotiMesh->transform().LocalScale().x; };
  const auto tappable = [](const Goti& t) { return t.boxCollider->Enabled(); };
  // No roll: two tokens side by side at the two-token size.
  EXPECT_FLOAT_EQ(scale(red), 0.6f);
  EXPECT_FLOAT_EQ(scale(blue), 0.6f);
  EXPECT_NE(red.gotiMesh->transform().LocalPosition(), blue.gotiMesh->transform().LocalPosition());

  match.Settle(3);
  match.Step(2);
  EXPECT_FLOAT_EQ(scale(red), 1.0f) << "Red's chance: its usable token comes to the front";
  EXPECT_FLOAT_EQ(scale(blue), 0.5f);
  EXPECT_TRUE(tappable(red));
  EXPECT_FALSE(tappable(blue));

  match.GiveChance(GotiColor::Blue);
  // A token counts as usable only with both a settled roll and the chance, so Blue gets a roll
  // too.
  match.Settle(3);
  match.Step(2);
  EXPECT_FLOAT_EQ(scale(blue), 1.0f) << "the chance passed to Blue";
  EXPECT_FLOAT_EQ(scale(red), 0.5f);
  EXPECT_TRUE(tappable(blue));
  EXPECT_FALSE(tappable(red));

  // Clears the roll without a move. The chance stays with Blue, so the return to equal sizes comes
  // from the roll alone.
  match.dice().SetRolled(false);
  match.Step(2);
  EXPECT_FLOAT_EQ(scale(red), 0.6f) << "the roll was used up";
  EXPECT_FLOAT_EQ(scale(blue), 0.6f);
}

TEST(CellLayout, TwoTokensOfOneColourNeverCaptureEachOther) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  Goti& a = match.Token(GotiColor::Red, 0);
  Goti& b = match.Token(GotiColor::Red, 1);
  // Both tokens are Red, so plain path points are comparable: 2 plus a roll of 2 ends on the other
  // token's point 4.
  match.Place(a, 2);
  match.Place(b, 4);
  match.Step();
  match.Settle(2);
  match.Step();
  match.Choose(a);
  ASSERT_TRUE(match.StepUntil([&] { return !a.isMoving; }));
  EXPECT_FALSE(a.isKilled);
  EXPECT_FALSE(b.isKilled);
}

// Repeats the NormalLudo walk from cell 3 to 5, with frames four times as long as the default.
TEST(CellLayout, CapturesAreFoundAlsoWithLongFrames) {
  // At 1/15 s the last step covers more than a cell's reach in one frame.
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}), 1.0f / 15.0f);
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  Goti& red = match.Token(GotiColor::Red, 0);
  Goti& blue = match.Token(GotiColor::Blue, 0);
  match.Place(red, PointOn(GotiColor::Red, 3));
  match.Place(blue, PointOn(GotiColor::Blue, 5));
  match.Step();
  match.Settle(2);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  EXPECT_TRUE(blue.isKilled);
}

}  // namespace

namespace {

using namespace matchtest;

// A captured Blue token is held on the cell where Red's move ends, as if it were crossing the
// cell on its way home at that moment.
class ReturningToken : public ::testing::TestWithParam<LudoGameMode> {};

// The three checks after the walk each matter most in one variant: AntiLudo would send Red back,
// NormalLudo would grant an extra roll and OneKickedLudo would give Red a place if Blue still
// counted as resting there.
TEST_P(ReturningToken, IsIgnoredByTheCellItCrosses) {
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}, GetParam()));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  constexpr int kCell = 5;  // a plain track cell
  Goti& red = match.Token(GotiColor::Red, 0);
  Goti& blue = match.Token(GotiColor::Blue, 0);
  match.Place(red, PointOn(GotiColor::Red, kCell) - 2);
  match.Place(blue, PointOn(GotiColor::Blue, kCell));
  match.Step();
  blue.UnlockingSpeed = 0.0f;  // it stays on the cell while it is returning
  // The speed is already zero here, so no frame can carry the token off the cell. Place had told
  // the driver that Blue rests there, which is why the scene must be adopted again before the
  // roll.
  blue.Killed();
  match.AdoptScene();  // the driver's match has it in its yard, as after the capture
  match.Step();
  match.Settle(2);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  EXPECT_FALSE(red.isKilled) << "the returning token cannot send the arriving one back";
  EXPECT_FALSE(match.driver().Played().extraChance) << "no capture, so no extra roll";
  EXPECT_TRUE(match.results().winners.empty()) << "no capture, so no place";
  const auto& cells = match.gm().stackingSystem;
  // Looks the cell up by its number, since its token count is what is being tested.
  const auto cell = std::find_if(cells.begin(), cells.end(),
                                 [&](const auto& c) { return c->currentNodeIndex == kCell; });
  ASSERT_NE(cell, cells.end());
  match.Step();
  ASSERT_EQ((*cell)->gotis.size(), 1u) << "the cell counts only the token resting on it";
  EXPECT_EQ((*cell)->gotis[0].Get(), &red);
  match.Step(20);
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
  // With its speed restored the token finishes the trip, and isKilled clears once it is home.
  blue.UnlockingSpeed = 8.0f;
  ASSERT_TRUE(match.StepUntil([&] { return !blue.isKilled; }));
  EXPECT_TRUE(blue.IsInYard());
}

// Indexes the names by the mode's integer value, so they must follow the enum's order. Atomic
// keeps its entry although the suite below does not run it; removing it would shift the later
// names.
std::string VariantName(const ::testing::TestParamInfo<LudoGameMode>& info) {
  constexpr const char* kNames[] = {"Normal", "Atomic", "Anti", "OneKicked"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Variants, ReturningToken,
                         ::testing::Values(LudoGameMode::NormalLudo, LudoGameMode::AntiLudo,
                                           LudoGameMode::OneKickedLudo),
                         VariantName);

}  // namespace
