// A whole match played with the keyboard alone: Space rolls, Tab picks a token, Enter moves it.
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "engine/input/Input.h"
#include "game/match/KeyboardPlay.h"

namespace {

using matchtest::MatchWorld;

// Red and Yellow, both people, on a fixed seed.
MatchWorld TwoPeople(float frameTime) {
  return MatchWorld(
      matchtest::Seats({content::match::SeatConfig(matchtest::GotiColor::Red, false),
                        content::match::SeatConfig(matchtest::GotiColor::Yellow, false)}),
      frameTime, 5u);
}

TEST(KeyboardMatch, TwoPeoplePlayAWholeMatchWithTheKeysAlone) {
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    MatchWorld match = TwoPeople(frameTime);
    match.Load();
    match.Step();
    int moves = 0;
    int picks = 0;
    const bool over = match.StepUntil(
        [&] {
          if (!match.results().Winners().empty()) return true;
          const std::vector<game::match::Goti*> movable =
              game::match::KeyboardPlay::MovableTokens();
          if (!match.dice().isRolled) {
            match.runner().PressKey(engine::Key::Space);
          } else if (!movable.empty()) {
            // Every other move takes the second token the roll can move.
            if (moves % 2 == 1 && movable.size() > 1) {
              match.runner().PressKey(engine::Key::Tab);
              ++picks;
              match.Step();
            }
            match.runner().PressKey(engine::Key::Return);
            ++moves;
          }
          return false;
        },
        200000);
    EXPECT_TRUE(over) << "the match ended at 1/" << 1.0f / frameTime << " s frames";
    EXPECT_GT(moves, 20);
    EXPECT_GT(picks, 0);
    EXPECT_GT(match.runner().world().time().frameCount, 500u) << "a whole match takes a while";
  }
}

// The pick (which the match shows as a focus ring) is a token this roll can move; it clears as
// soon as the token moves and stays clear until the next roll has settled.
TEST(KeyboardMatch, ThePickFollowsTheRollAndClearsWhenTheTokenMovesOrTheTurnPasses) {
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    MatchWorld match = TwoPeople(frameTime);
    match.Load();
    match.Step();
    const auto picked = [] { return game::match::KeyboardPlay::Instance()->picked().Get(); };
    int moves = 0;
    int passes = 0;
    for (int roll = 0; roll < 60 && (moves < 3 || passes < 3); ++roll) {
      ASSERT_TRUE(match.StepUntil([&] { return !match.dice().isRolled; }));
      EXPECT_EQ(picked(), nullptr) << "no pick before the roll";
      const auto seat = match.gm().currentGotiColor;
      ASSERT_TRUE(match.StepUntil([&] {
        if ((match.dice().isRolled && !game::match::KeyboardPlay::MovableTokens().empty()) ||
            match.gm().currentGotiColor != seat) {
          return true;
        }
        if (!match.dice().isRolled) match.runner().PressKey(engine::Key::Space);
        return false;
      }));
      if (match.gm().currentGotiColor != seat) {
        EXPECT_EQ(picked(), nullptr) << "the turn passed without a pick";
        ++passes;
        continue;
      }
      const std::vector<game::match::Goti*> movable = game::match::KeyboardPlay::MovableTokens();
      match.Step();
      ASSERT_NE(picked(), nullptr);
      EXPECT_EQ(picked(), movable.front());
      EXPECT_EQ(picked()->gotiColor, seat);
      match.runner().PressKey(engine::Key::Return);
      match.Step();
      match.Step();
      EXPECT_EQ(picked(), nullptr) << "the pick clears as the token moves";
      ++moves;
    }
    EXPECT_GE(moves, 3);
    EXPECT_GE(passes, 3);
  }
}

}  // namespace
