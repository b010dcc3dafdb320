// A whole match played with the keyboard alone: Space rolls, Tab picks a token, Enter moves it.
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "engine/input/Input.h"
#include "game/match/KeyboardPlay.h"

namespace {

using matchtest::MatchWorld;

TEST(KeyboardMatch, TwoPeoplePlayAWholeMatchWithTheKeysAlone) {
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    MatchWorld match(
        matchtest::Seats({content::match::SeatConfig(matchtest::GotiColor::Red, false),
                          content::match::SeatConfig(matchtest::GotiColor::Yellow, false)}),
        frameTime, 5u);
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

}  // namespace
