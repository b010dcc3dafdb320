// A whole match played with the keyboard alone: Space rolls, Tab picks a token, Enter moves it.
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "content/look/MatchLooks.h"
#include "engine/input/Input.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/match/ComputerAIHandler.h"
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

// Against the computer the keys act only for the person: on the computer's turn no token is
// picked (no ring shows) and no key rolls the die before the computer asks for it.
TEST(KeyboardMatch, OnTheComputersTurnTheKeysNeitherRollNorPick) {
  using matchtest::GotiColor;
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    MatchWorld match(matchtest::Seats({content::match::SeatConfig(GotiColor::Red, false),
                                       content::match::SeatConfig(GotiColor::Yellow, true)}),
                     frameTime, 5u);
    match.Load();
    match.Step();
    const auto& computer = *game::match::ComputerAIHandler::Instance();
    int accepted = match.dice().acceptedRolls;
    int computerRolls = 0;
    int personPicks = 0;
    int frame = 0;
    const engine::Key keys[] = {engine::Key::Space, engine::Key::Return, engine::Key::Tab};
    const bool over = match.StepUntil(
        [&] {
          if (!match.results().Winners().empty()) return true;
          const bool computersTurn = match.gm().currentGotiColor == GotiColor::Yellow;
          const auto* picked = game::match::KeyboardPlay::Instance()->picked().Get();
          if (computersTurn) {
            EXPECT_EQ(picked, nullptr) << "a pick on the computer's turn, frame " << frame;
            if (match.dice().acceptedRolls != accepted) {
              EXPECT_TRUE(computer.rollDice) << "a key rolled for the computer, frame " << frame;
              ++computerRolls;
            }
          } else if (picked != nullptr) {
            ++personPicks;
          }
          accepted = match.dice().acceptedRolls;
          match.runner().PressKey(keys[frame++ % 3]);
          return false;
        },
        400000);
    EXPECT_TRUE(over);
    EXPECT_GT(computerRolls, 20);
    EXPECT_GT(personPicks, 0);
  }
}

// The pause by the keyboard: Escape pauses, Tab reaches the panel's first button (Resume) and
// Enter presses it; that Enter neither rolls the die nor moves a token, and while the match
// runs Tab picks tokens and never focuses the pause button.
TEST(KeyboardMatch, ThePausePanelIsPlayedByTheKeysAndItsEnterRollsNothing) {
  MatchWorld match = TwoPeople(1.0f / 60.0f);
  look::RegisterDressedMatchScene(match.runner().world().scenes());
  match.Load();
  ASSERT_TRUE(match.StepUntil([&] {
    return game::match::Dice::canRoll.Get() && !match.dice().isRolled &&
           !match.gm().changingChance && match.gm().currentGotiColor != matchtest::GotiColor::White;
  }));
  match.Step(30);
  const auto pauseKeys = [&]() -> const engine::ui::KeyboardNavigation* {
    for (const auto& object : match.runner().world().Objects()) {
      const auto* keys = object->GetComponent<engine::ui::KeyboardNavigation>();
      if (keys != nullptr && keys->scope.Get() != nullptr) return keys;
    }
    return nullptr;
  };
  ASSERT_NE(pauseKeys(), nullptr);
  const auto focused = [&] {
    const engine::ui::Selectable* s = pauseKeys()->focused().Get();
    return s != nullptr ? s->gameObject().Name() : std::string();
  };
  match.runner().PressKey(engine::Key::Tab);
  match.Step(2);
  EXPECT_EQ(focused(), "") << "Tab in play leaves the pause button alone";
  const int rolls = match.dice().acceptedRolls;
  match.runner().PressKey(engine::Key::Escape);
  match.Step(2);
  ASSERT_TRUE(game::pause::PauseMenu::IsPaused.Get());
  match.runner().PressKey(engine::Key::Tab);
  match.Step(2);
  EXPECT_EQ(focused(), "ResumeButton");
  match.runner().PressKey(engine::Key::Return);
  match.Step(3);
  EXPECT_FALSE(game::pause::PauseMenu::IsPaused.Get()) << "Enter resumed";
  EXPECT_EQ(match.dice().acceptedRolls, rolls) << "the Enter that resumed rolled nothing";
  EXPECT_EQ(focused(), "") << "the focus goes with the panel";
}

}  // namespace
