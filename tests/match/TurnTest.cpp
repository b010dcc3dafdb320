/*
 * Checks how a match seats its players, judges settled rolls and hands the chance from one colour
 * to the next. The usual test builds a MatchWorld from a seat list, adjusts stored keys, calls
 * Load to build the seats and then steps frames. Tokens appear on the first step after Load, so a
 * change to the yards or to the mission flag goes between the two. Settle puts a chosen number on
 * the die without counting as an accepted roll, and the next Step lets the controller judge it.
 * Delays are checked by counting frames on both sides of the moment of change.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "game/keys/PreferenceKeys.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;
using qv::QVPrefs;

// The false is the computer flag; a seat given true is named "AI" by default.
constexpr SeatConfig Person(GotiColor c) {
  return {c, false};
}

TEST(Seats, TurnOrderComesFromTheSeatKeysAndTheFirstSeatPlaysFirst) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  // Written after the world is built and before Load, so these keys replace the two seats given
  // above. The values 4, 1, 2 come out as Green, Red, Blue.
  QVPrefs::SetInt(keys::PlayerPlaying.text, 3);
  QVPrefs::SetInt(keys::SeatKey(1).text, 4);
  QVPrefs::SetInt(keys::SeatKey(2).text, 1);
  QVPrefs::SetInt(keys::SeatKey(3).text, 2);
  match.Load();
  const auto& seats = match.gm().playingGotis;
  ASSERT_EQ(seats.size(), 3u);
  EXPECT_EQ(seats[0].gotiColor, GotiColor::Green);
  EXPECT_EQ(seats[1].gotiColor, GotiColor::Red);
  EXPECT_EQ(seats[2].gotiColor, GotiColor::Blue);
  match.Step();
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Green);
  // The index belongs to the colour, not to the place in the turn order: Green sits first in
  // playingGotis, yet its index is 3, one less than its seat key value of 4.
  EXPECT_EQ(match.gm().playingGotiIndex, 3);
  // Three seats with four tokens each.
  EXPECT_EQ(match.gm().gotis.size(), 12u);
}

TEST(Seats, DefaultNamesAreAIForComputerSeatsAndPlayerNumberOtherwise) {
  MatchWorld match(Seats({{GotiColor::Red, true}, Person(GotiColor::Blue)}));
  // Yellow has no seat in this match, so its stored name must not turn up on either seat.
  QVPrefs::SetString(keys::TokenNameKey("Yellow").text, "unused");
  match.Load();
  const auto& seats = match.gm().playingGotis;
  EXPECT_EQ(seats[0].playerName, "AI");
  EXPECT_EQ(seats[1].playerName, "Player2");
}

TEST(Seats, StoredNameWinsAndPlayedGamesCountsUp) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  QVPrefs::SetString(keys::TokenNameKey("Blue").text, "Asha");
  // Load itself adds one to the stored count, so 2 becomes 3 before any frame is stepped here.
  QVPrefs::SetInt(keys::Played_Games.text, 2);
  match.Load();
  EXPECT_EQ(match.gm().playingGotis[1].playerName, "Asha");
  EXPECT_EQ(QVPrefs::GetInt(keys::Played_Games.text), 3);
}

// Built by hand because MatchWorld takes a seat list. The fresh in-memory store holds no keys, so
// what is seen here are the fallbacks: two seats, both White, and no tokens for that colour.
TEST(Seats, NothingStoredGivesTwoWhiteSeatsWithoutTokens) {
  engine::HeadlessRunner runner;
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  content::match::RegisterMatchScene(runner.world().scenes());
  runner.LoadScene(content::match::kMatchSceneIndex);
  runner.Step(5);
  const GameManager& gm = *GameManager::Instance();
  ASSERT_EQ(gm.playingGotis.size(), 2u);
  EXPECT_EQ(gm.playingGotis[0].gotiColor, GotiColor::White);
  EXPECT_TRUE(gm.gotis.empty());
}

TEST(Seats, SpawningIsClampedToTheYardSpots) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  // Must come after Load and before the first Step, which is when the tokens are spawned from
  // these positions.
  match.gm().gotiFrameworks[0].gotiSpawningPositions.pop_back();  // Red has three spots left
  match.Step();
  EXPECT_EQ(match.Tokens(GotiColor::Red).size(), 3u);
  // The clamp is written back to Red's own entry, so the amount falls from 4 to 3 there while Blue
  // still gets its four.
  EXPECT_EQ(match.gm().gotiFrameworks[0].spawningAmount, 3);
  EXPECT_EQ(match.Tokens(GotiColor::Blue).size(), 4u);
}

TEST(Seats, ADamagedSeatCountBuildsNoMoreSeatsThanColours) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  // The count is read from the store, so it can hold any integer. Seats stop at four, one for each
  // colour, whatever the number says.
  QVPrefs::SetInt(keys::PlayerPlaying.text, 2000000000);
  match.Load();
  EXPECT_EQ(match.gm().playingGotis.size(), 4u);
}

// What the controller does with a settled roll that the seat cannot use.
struct PassCase {
  const char* name;
  std::vector<int> redPoints;  // path points of Red's unlocked tokens; the rest stay in the yard
  int number;
  bool passes;
  // GoogleTest finds this overload through the argument's type and prints the case name in failure
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class ChancePassing : public ::testing::TestWithParam<PassCase> {};

// Each case puts some of Red's tokens on the path, settles one number and looks at the frame that
// judges it. A passing roll frees the die at once but moves the chance only after the delay; a
// usable roll stays on the die until a token takes it.
TEST_P(ChancePassing, PassesAfterHalfASecondOnlyWhenNoTokenCanUseTheRoll) {
  const PassCase& c = GetParam();
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  // Token i takes the i-th point; tokens beyond the list are not touched and stay locked in the
  // yard.
  for (std::size_t i = 0; i < c.redPoints.size(); ++i) {
    match.Place(match.Token(GotiColor::Red, static_cast<int>(i)), c.redPoints[i]);
  }
  match.Settle(c.number);
  match.Step();
  if (c.passes) {
    EXPECT_FALSE(match.dice().isRolled);
    EXPECT_TRUE(Dice::canRoll.Get());
    EXPECT_FALSE(match.driver().Played().extraChance);
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red);  // until the delay has run
    // With the judging frame this makes 30 frames and Red still has the chance; two more carry it
    // past the half second. The margin of a frame on each side absorbs rounding in the summed
    // frame times.
    match.Step(29);
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red);
    match.Step(2);
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
  } else {
    // Twice the length of the passing delay, so a late pass would show up here too.
    match.Step(60);
    EXPECT_TRUE(match.dice().isRolled);
    EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red);
  }
}

// The path ends at point 56: from 52 a four lands on 56 and can be used, while a five would need
// 57 and cannot. A six is also usable while a token is still in the yard, which is why {54} with a
// six does not pass although the token on 54 is blocked. The names become part of the test names,
// so they must be unique and keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rolls, ChancePassing,
    ::testing::Values(PassCase{"ThreeWithAllInTheYard", {}, 3, true},
                      PassCase{"SixWithYardTokensAndBlockedTokens", {54}, 6, false},
                      PassCase{"SixWithAllFourOutAndBlocked", {52, 53, 54, 55}, 6, true},
                      PassCase{"FiveWithAllFourBlocked", {52, 53, 54, 55}, 5, true},
                      PassCase{"FourThatOneTokenCanUse", {52}, 4, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Dice, TapsWhileRollingOrWhileARollWaitsDoNothing) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  ASSERT_TRUE(match.Tap(match.dice().gameObject()));
  match.Step();
  ASSERT_TRUE(match.dice().isRolling);
  // This tap falls into the tumble. The count of accepted rolls, not the result of Tap, tells
  // whether it was taken.
  match.Tap(match.dice().gameObject());
  match.Step();
  EXPECT_EQ(match.dice().acceptedRolls, 1);
  // A roll no token can use is passed over in the frame it settles; hold a settled roll here.
  ASSERT_TRUE(match.StepUntil([&] { return !match.dice().isRolling; }, 60));
  // All of Red's tokens are in the yard, so a six can be used and stays on the die, which gives
  // the next tap a waiting roll to run into.
  match.Settle(6);
  match.Tap(match.dice().gameObject());
  match.Step();
  EXPECT_EQ(match.dice().acceptedRolls, 1);
}

TEST(Dice, ARollSettlesAfterHalfASecondOrAFifthInBlitz) {
  for (bool blitz : {false, true}) {
    auto config = Seats({{GotiColor::Red, true}, Person(GotiColor::Blue)});
    config.blitz = blitz;
    MatchWorld match(config, 1.0f / 64.0f);  // exact in binary
    match.Load();
    match.Step(2);
    // Red is a computer seat; switching the computer off leaves the Roll below as the only one to
    // be timed.
    match.computer().On = false;
    match.dice().Roll();  // a tap, taken at the next frame's intake: the tumble's first frame
    int frames = 0;
    // The body has to run before the test because the die only starts rolling in the first step.
    // The bound of 200 ends the loop if it never settles.
    do {
      match.Step();
      ++frames;
    } while (match.dice().isRolling && frames < 200);
    // The first frame over the roll time settles it: 0.203 s (Blitz) or 0.516 s.
    EXPECT_EQ(frames, blitz ? 13 : 33) << (blitz ? "Blitz" : "normal");
  }
}

TEST(Dice, TheThirdSixInARowIsVoidAndThePassComesAQuarterSecondLater) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  // A token on 10 can use a six, so the first two sixes are kept and only the third is refused.
  match.Place(match.Token(GotiColor::Red, 0), 10);
  for (int roll = 0; roll < 2; ++roll) {
    match.Settle(6);
    match.Step();
    EXPECT_EQ(match.driver().Played().sixStreak, roll + 1);
    EXPECT_TRUE(match.driver().Played().extraChance);
    match.dice().SetRolled(false);  // as if a token had used it
    Dice::canRoll = true;
    match.Step();
  }
  // The streak stands at 2 here. The third six takes it back to 0 and drops the extra chance,
  // although the token on 10 could have moved.
  match.Settle(6);
  match.Step();
  EXPECT_FALSE(match.dice().isRolled);
  EXPECT_EQ(match.driver().Played().sixStreak, 0);
  EXPECT_FALSE(match.driver().Played().extraChance);
  EXPECT_TRUE(Dice::canRoll.Get());
  // The judging frame plus 14 makes 15 frames, a quarter second, with Red still holding the
  // chance; it has moved on two frames later.
  match.Step(14);
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red);
  match.Step(2);
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
}

TEST(Dice, ABlockedSixPassesWithoutResettingTheStreak) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  // The tokens stand on 52 to 55, so a six would carry even the hindmost to 58, beyond the last
  // point 56. The roll is lost and its extra chance with it, but it still counts as one six in the
  // streak, unlike a voided third six, which sets the streak to 0.
  for (int i = 0; i < 4; ++i) match.Place(match.Token(GotiColor::Red, i), 52 + i);
  match.Settle(6);
  match.Step();
  EXPECT_EQ(match.driver().Played().sixStreak, 1);
  EXPECT_FALSE(match.driver().Played().extraChance);
}

TEST(Dice, ASixThenAFourPassesTheChanceAfterTheMove) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 10);
  match.Place(match.Token(GotiColor::Red, 1), 20);
  match.StopAutomaticMover();
  match.Settle(6);
  match.Step();
  // Red goes from 10 to 16 with the six and keeps the chance, then from 16 to 20 with the four,
  // where its other token already stands. Twenty more frames are enough for the quarter-second
  // handover.
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Red);
  match.Settle(4);
  match.Step();
  match.Choose(red);
  ASSERT_TRUE(match.StepUntil([&] { return !red.isMoving; }));
  match.Step(20);
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
}

// Index 0 tests a seat with others behind it: Red leaves and Green follows. Index 2 tests the end
// of the list: Yellow leaves and the turn wraps round to Red.
TEST(Chance, WhenTheSeatWithTheChanceFinishesTheNextSeatGetsIt) {
  for (int last : {0, 2}) {
    MatchWorld match(
        Seats({Person(GotiColor::Red), Person(GotiColor::Green), Person(GotiColor::Yellow)}));
    match.Load();
    match.Step();
    const GotiColor colours[] = {GotiColor::Red, GotiColor::Green, GotiColor::Yellow};
    match.GiveChance(colours[last]);
    match.gm().removePlayingGoti(colours[last]);
    match.Step();
    EXPECT_EQ(match.gm().currentGotiColor, last == 0 ? GotiColor::Green : GotiColor::Red);
  }
}

}  // namespace

namespace {

using namespace matchtest;

TEST(Mission, TokensStartOnRandomPathPointsAndSettleThereAfterATenthOfASecond) {
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}));
  match.Load();
  // Set after Load but before the first Step, since the tokens choose their starting points when
  // they spawn.
  match.gm().isAMission = true;
  match.Step();
  for (const auto& ref : match.gm().gotis) EXPECT_FALSE(ref->isUnlocked);
  // Nine frames in all, about 0.15 s, which is past the tenth of a second the tokens need to
  // settle.
  match.Step(8);
  for (const auto& ref : match.gm().gotis) {
    const Goti& goti = *ref.Get();
    if (goti.isKilled) continue;  // two colours may have started on one cell
    EXPECT_TRUE(goti.isUnlocked);
    EXPECT_GE(goti.initMove, 0);
    EXPECT_LE(goti.initMove, 54);
    // moveTo is one past the point a token stands on, so a start on 0 gives 1 and a start on 54
    // gives 55.
    EXPECT_EQ(goti.moveTo, goti.initMove + 1);
    EXPECT_TRUE(goti.resetMoves) << "each ran the end of a move once";
  }
}

TEST(PauseMenu, PausingStopsGameTimeAndRestartLoadsTheMatchAgain) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, true}}));
  match.Load();
  match.Step(10);
  auto* pause = engine::World::Current().FindObjectOfType<game::pause::PauseMenu>();
  pause->Pause();
  EXPECT_TRUE(game::pause::PauseMenu::IsPaused.Get());
  EXPECT_TRUE(pause->pauseMenu->ActiveSelf());
  const double time = engine::Time::time();
  match.Step(10);
  // An exact comparison is right here, because paused frames must add nothing at all to the clock.
  EXPECT_EQ(engine::Time::time(), time);
  // The reference turns false once its object is destroyed, which a comparison of raw addresses
  // could not show.
  const engine::Ref<GameManager> before = GameManager::Instance();
  // Called while still paused, so the restart has to clear the pause flag and bring the time scale
  // back to 1 as well. The scene is replaced during the next Step.
  pause->RestartGame();
  match.Step();
  EXPECT_FALSE(before);  // the old match is gone (a new one may sit at the same address)
  EXPECT_NE(GameManager::Instance(), nullptr);
  EXPECT_FALSE(game::pause::PauseMenu::IsPaused.Get());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // One game counted by the first Load and one by the restart.
  EXPECT_EQ(qv::QVPrefs::GetInt(keys::Played_Games.text), 2);
}

TEST(DebugKeys, SpaceReappliesTheCurrentChanceAtOnce) {
  MatchWorld match(Seats({{GotiColor::Red, false}, {GotiColor::Blue, false}}));
  match.Load();
  match.Step();
  match.GiveChance(GotiColor::Blue);  // the current chance is the one last handed over
  // Moves the die well away from Blue's spot, so the final check passes only if the key put it
  // back.
  match.dice().gameObject().transform().SetLocalPosition(glm::vec3(100.0f));
  match.runner().PressKey(engine::Key::Space);
  match.Step();
  const glm::vec3 spot = match.gm().chances[1].diceChanceTransform->transform().Position();
  EXPECT_EQ(match.dice().transform().LocalPosition(), spot);
}

}  // namespace

namespace {

using namespace matchtest;

// What could start a roll while the chance passes from Red to Blue: the computer's roll being
// re-armed (a captured token's return home does that), or a person's tap on the die.
struct PendingCase {
  const char* name;
  bool computers;
  friend void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }
};

class WhileTheChancePasses : public ::testing::TestWithParam<PendingCase> {};

TEST_P(WhileTheChancePasses, NoRollStartsAndTheNextSeatRollsFirst) {
  const PendingCase& c = GetParam();
  MatchWorld match(Seats({{GotiColor::Red, c.computers}, {GotiColor::Blue, c.computers}}));
  match.Load();
  match.Step();
  ASSERT_EQ(match.gm().currentGotiColor, GotiColor::Red);
  // A move that keeps no extra roll: the chance passes a quarter second after it ends.
  Goti& red = match.Token(GotiColor::Red, 0);
  match.Place(red, 10);
  match.Settle(4);
  if (!c.computers) match.Choose(red);
  // Ten plus four is point 14, so moveTo ends at 15. Waiting for that value as well as for rest
  // matters, because the token is also at rest before its move begins.
  ASSERT_TRUE(match.StepUntil([&] { return red.moveTo == 15 && !red.isMoving; }, 120));
  ASSERT_TRUE(match.gm().changingChance);
  // Fourteen frames stay just inside the quarter second. The trigger is repeated in each of them,
  // so no single frame of the handover can let a roll through.
  for (int frame = 0; frame < 14; ++frame) {
    if (c.computers) {
      // False re-arms the computer's roll.
      match.computer().rollDice = false;
    } else {
      match.Tap(match.dice().gameObject());
    }
    match.Step();
    ASSERT_EQ(match.dice().acceptedRolls, 0) << "frame " << frame;
  }
  match.Step(2);
  ASSERT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
  // Taps made during the handover are dropped, not saved up, so a person has to tap again once
  // Blue has the chance.
  if (!c.computers) match.Tap(match.dice().gameObject());
  ASSERT_TRUE(match.StepUntil([&] { return match.dice().isRolling; }, 60));
  EXPECT_EQ(match.gm().currentGotiColor, GotiColor::Blue);
  // The settled four did not count, so the only accepted roll is Blue's.
  EXPECT_EQ(match.dice().acceptedRolls, 1);
}

INSTANTIATE_TEST_SUITE_P(Sources, WhileTheChancePasses,
                         ::testing::Values(PendingCase{"ComputerRollReArmed", true},
                                           PendingCase{"PersonsTap", false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
