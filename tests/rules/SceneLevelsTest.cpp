/*
 * Checks the running scene against the rules model and against itself. One test steps a session
 * once and compares the board read off the GameManager with the layout's, point by point along the
 * four colours' paths. The other plays whole matches in pairs from one seed and compares their
 * traces. Both take their seats from the same helper, which raises one seat to Hard.
 */
#include <gtest/gtest.h>

#include "content/match/MatchSimulator.h"
#include "content/match/RulesBoard.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/GameManager.h"
#include "game/match/SceneRulesBoard.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::LudoGameMode;
using game::rules::Level;

// Only seat 0 gets a level here; the other two keep the default of their type.
MatchConfig HardAgainstEasy(LudoGameMode mode) {
  MatchConfig config;
  config.mode = mode;
  config.seats = {{GotiColor::Red, true}, {GotiColor::Yellow, true}, {GotiColor::Blue, false}};
  config.seats[0].level = Level::Hard;
  return config;
}

// The board the scene's Hard level reads off its cells and paths is the layout's.
TEST(SceneLevels, TheSceneGivesTheLayoutsBoard) {
  SimulationOptions options;
  MatchSession session(HardAgainstEasy(LudoGameMode::NormalLudo), options, 3);
  // The board is read off the live GameManager, so the session is stepped before Instance() is
  // dereferenced.
  session.Step();
  std::string error;
  const auto board = game::match::RulesBoardOf(*game::match::GameManager::Instance(), error);
  ASSERT_TRUE(board) << error;
  const game::rules::Board& layout = RulesBoard();
  ASSERT_EQ(board->CellCount(), layout.CellCount());
  for (int colour = 1; colour <= 4; ++colour) {
    for (int p = 0; p < game::rules::kPathPoints; ++p) {
      // The indexes a and b belong to different boards and are not compared with each other;
      // number, safety and blast size must agree.
      const int a = board->PathCell(colour, p), b = layout.PathCell(colour, p);
      ASSERT_EQ(board->Number(a), layout.Number(b)) << colour << " point " << p;
      EXPECT_EQ(board->Safe(a), layout.Safe(b));
      EXPECT_EQ(board->Blast(a).count(), layout.Blast(b).count());
    }
  }
}

// A Hard seat in the real scene finishes every variant at both frame lengths, and one seed
// plays the same match twice.
TEST(SceneLevels, HardPlaysTheSameMatchTwiceForASeed) {
  for (LudoGameMode mode : {LudoGameMode::NormalLudo, LudoGameMode::AtomicLudo,
                            LudoGameMode::AntiLudo, LudoGameMode::OneKickedLudo}) {
    for (float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
      SimulationOptions options;
      options.frameTime = frameTime;
      // Without the trace the comparison below would have no moves to compare.
      options.trace = true;
      const MatchOutcome a = PlayMatch(HardAgainstEasy(mode), options, 21);
      const MatchOutcome b = PlayMatch(HardAgainstEasy(mode), options, 21);
      EXPECT_TRUE(a.finished) << static_cast<int>(mode);
      EXPECT_EQ(a.trace, b.trace);
      EXPECT_EQ(a.places.size(), 3u);
    }
  }
}

}  // namespace
