#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "content/match/BoardLayout.h"
#include "content/match/RulesBoard.h"
#include "content/match/TokenTemplate.h"

namespace {

using namespace content::match;

TEST(RulesBoard, FollowsTheLayout) {
  const game::rules::Board& board = RulesBoard();
  EXPECT_EQ(board.CellCount(), static_cast<int>(BoardCells().size()));
  for (GotiColor color : game::match::kPlayingColors) {
    const auto numbers = PathCellNumbers(color);
    for (int p = 0; p < game::rules::kPathPoints; ++p) {
      const int cell = board.PathCell(static_cast<int>(color), p);
      EXPECT_EQ(board.Number(cell), numbers[static_cast<std::size_t>(p)]);
      EXPECT_EQ(board.Safe(cell), FindCell(board.Number(cell))->isSafePoint);
    }
  }
  for (int number : SafeCellNumbers()) EXPECT_TRUE(board.SafeNumber(number)) << number;
  EXPECT_FALSE(board.SafeNumber(2));
  EXPECT_FALSE(board.SafeNumber(5000)) << "a number that is no cell";
}

// The capture check reads a token's cell by its moveTo and skips cells no other colour's path
// passes: the shared track's cells are on three or four paths, a home column on its own only.
TEST(RulesBoard, CellsByMoveToAndTheColoursWhosePathPassesThem) {
  const game::rules::Board& board = RulesBoard();
  for (GotiColor color : game::match::kPlayingColors) {
    const int colour = static_cast<int>(color);
    EXPECT_EQ(board.CellAtMove(colour, 0), game::rules::kNoCell) << "the yard";
    for (int p = 0; p < game::rules::kPathPoints; ++p) {
      const int cell = board.PathCell(colour, p);
      EXPECT_EQ(board.CellAtMove(colour, p + 1), cell);
      const int passing = std::popcount(static_cast<unsigned>(board.PathColours(cell)));
      EXPECT_TRUE((board.PathColours(cell) >> colour & 1) != 0);
      // Each colour's path leaves out one of the track's 52 cells, the one before its start.
      if (p <= 50) {
        EXPECT_GE(passing, 3) << "point " << p << " of colour " << colour;
      } else {
        EXPECT_EQ(passing, 1) << "point " << p << " of colour " << colour;
      }
    }
  }
  EXPECT_EQ(board.CellAtMove(0, 0), game::rules::kNoCell) << "no colour has a yard cell either";
}

TEST(RulesBoard, ABlastReachesTheEightNeighboursAndNoYard) {
  const game::rules::Board& board = RulesBoard();
  const auto& cells = BoardCells();
  for (int i = 0; i < board.CellCount(); ++i) {
    const GridSquare a = cells[static_cast<std::size_t>(i)].square;
    for (int j = 0; j < board.CellCount(); ++j) {
      const GridSquare b = cells[static_cast<std::size_t>(j)].square;
      // One square in any direction, diagonals included; a cell is also its own neighbour, since
      // both differences are then 0.
      const bool neighbours = std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1;
      EXPECT_EQ(board.Blast(i)[j], neighbours) << board.Number(i) << " / " << board.Number(j);
    }
    // Tokens in a yard are never in reach, so the model leaves them out.
    for (GotiColor color : game::match::kPlayingColors) {
      for (const glm::vec3& spot : YardSpots(color)) {
        const glm::vec3 centre = SquareCenter(a);
        EXPECT_GE(std::hypot(spot.x - centre.x, spot.y - centre.y), kTokenExplosionRadius);
      }
    }
  }
}

TEST(RulesBoard, ABrokenLayoutIsRefusedWithAReason) {
  game::rules::LayoutSpec layout = RulesLayout();
  layout.paths[1][10] = 999;
  std::string error;
  EXPECT_FALSE(game::rules::Board::Build(layout, error));
  EXPECT_NE(error.find("999"), std::string::npos) << error;
  // Starts again from a whole layout, as the 999 left in path 1 would make Build fail by itself.
  layout = RulesLayout();
  layout.paths[2].resize(30);
  EXPECT_FALSE(game::rules::Board::Build(layout, error));
  EXPECT_NE(error.find("fewer than 57"), std::string::npos) << error;
}

}  // namespace
