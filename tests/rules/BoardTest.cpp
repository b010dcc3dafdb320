/*
 * Checks that the board used by the rules model says the same as the scene's cell layout. The
 * expected values are worked out afresh from the cells, paths and yard spots, for each playing
 * colour and each pair of cells. The last test spoils a copy of the layout and expects Build to
 * refuse it with a reason.
 */
#include <gtest/gtest.h>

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
