/*
 * Checks the board's geometry as plain data, with no scene or runner. Track numbers, cells, each
 * colour's path and the yards are held against one another on a shared grid, where columns and
 * rows 6 to 8 form the cross and its middle block is the centre. Distances between grid squares
 * decide what counts as neighbouring, so a change to one table shows up as a gap, an overlap or a
 * wrong owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "content/match/BoardLayout.h"

namespace {

using namespace content::match;
using game::match::GotiColor;
using game::match::kPlayingColors;

float Distance(GridSquare a, GridSquare b) {
  return std::hypot(static_cast<float>(a.col - b.col), static_cast<float>(a.row - b.row));
}

// Consecutive squares touch: side by side, or corner to corner where the track turns round the
// centre square (four times a lap).
bool Touch(GridSquare a, GridSquare b) {
  const float d = Distance(a, b);
  // A distance of 0 fails as well, so a square repeated in a row is not taken for a neighbour.
  return std::abs(d - 1.0f) < 1e-4f || std::abs(d - std::sqrt(2.0f)) < 1e-4f;
}

TEST(BoardLayout, TrackIsAClosedLoopOf52DistinctNeighbouringSquares) {
  std::set<std::pair<int, int>> seen;
  int cornerSteps = 0;
  for (int n = 1; n <= kTrackSquares; ++n) {
    const GridSquare s = TrackSquare(n);
    EXPECT_TRUE(seen.insert({s.col, s.row}).second) << "square repeats at " << n;
    // The remainder closes the loop: 51 leads to 52, and 52 leads back to 1.
    const GridSquare next = TrackSquare(n % kTrackSquares + 1);
    EXPECT_TRUE(Touch(s, next)) << "gap after track square " << n;
    // A side step measures exactly 1 and a corner step about 1.41, so anything above 1 is a
    // corner.
    cornerSteps += Distance(s, next) > 1.0f ? 1 : 0;
    // Track squares lie on the cross, never in a yard or the centre.
    const bool inVerticalArm = s.col >= 6 && s.col <= 8;
    const bool inHorizontalArm = s.row >= 6 && s.row <= 8;
    // Exactly one of the two may hold: both would be the centre block, neither a yard. Square (6,
    // 1) is in the vertical arm only.
    EXPECT_TRUE(inVerticalArm != inHorizontalArm) << n;
  }
  EXPECT_EQ(cornerSteps, 4);
}

TEST(BoardLayout, EveryPathHas57NeighbouringPointsEndingInItsHomeColumn) {
  for (GotiColor color : kPlayingColors) {
    // The two arrays run in step: entry i of each describes the same point of the path.
    const auto numbers = PathCellNumbers(color);
    const auto squares = PathSquares(color);
    EXPECT_EQ(numbers[0], StartTrackNumber(color));
    for (std::size_t i = 1; i < squares.size(); ++i) {
      EXPECT_TRUE(Touch(squares[i - 1], squares[i]))
          << "colour " << static_cast<int>(color) << " point " << i;
    }
    // 51 track squares, then 5 home squares and the final point, all owned by the colour.
    for (std::size_t i = 51; i < squares.size(); ++i) {
      const BoardCell* cell = FindCell(numbers[i]);
      // Stops the test here, since the next lines read through the pointer.
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->owner, color);
      // Indices 51 to 55 are the home column and 56 is the final point, 57 points in all.
      EXPECT_EQ(cell->kind, i == 56 ? CellKind::FinalPoint : CellKind::HomeColumn);
    }
    const GridSquare last = squares[56];
    EXPECT_TRUE(last.col >= 6 && last.col <= 8 && last.row >= 6 && last.row <= 8);
  }
}

TEST(BoardLayout, StartSquaresAre13ApartAndSafePointsAreStartsAndStars) {
  EXPECT_EQ(StartTrackNumber(GotiColor::Red), 1);
  EXPECT_EQ(StartTrackNumber(GotiColor::Green), 14);
  EXPECT_EQ(StartTrackNumber(GotiColor::Yellow), 27);
  EXPECT_EQ(StartTrackNumber(GotiColor::Blue), 40);
  // Each start is followed by a star 8 squares on, as 1 and 9 or 14 and 22. The comparison also
  // fixes the ascending order.
  const std::array<int, 8> expected{1, 9, 14, 22, 27, 35, 40, 48};
  EXPECT_EQ(SafeCellNumbers(), expected);
  int safeCells = 0;
  // Counts the flags on the cells themselves, so the list of numbers and the flags cannot differ
  // in size.
  for (const BoardCell& cell : BoardCells()) safeCells += cell.isSafePoint ? 1 : 0;
  EXPECT_EQ(safeCells, 8);
}

TEST(BoardLayout, CellsHaveUniqueNumbersAndSquaresAtLeastOneUnitApart) {
  const auto& cells = BoardCells();
  // 52 track cells, and for each of four colours 5 home squares and a final point, make 76.
  EXPECT_EQ(cells.size(), 52u + 4u * 6u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      EXPECT_NE(cells[i].number, cells[j].number);
      EXPECT_GE(Distance(cells[i].square, cells[j].square), 1.0f);
    }
  }
}

TEST(BoardLayout, YardSpotsLieInsideTheColoursCornerAwayFromEveryCell) {
  for (GotiColor color : kPlayingColors) {
    const GridSquare origin = YardOrigin(color);
    EXPECT_TRUE(origin.col == 0 || origin.col == 9);
    EXPECT_TRUE(origin.row == 0 || origin.row == 9);
    for (const glm::vec3& spot : YardSpots(color)) {
      const glm::vec3 lo = SquareCenter(origin);
      EXPECT_GE(spot.x, lo.x);
      // The low bound is the centre of the yard's first square, so the last square's centre lies
      // kYardSize - 1 further on. This takes one grid square to be one world unit.
      EXPECT_LE(spot.x, lo.x + kYardSize - 1);
      EXPECT_GE(spot.y, lo.y);
      EXPECT_LE(spot.y, lo.y + kYardSize - 1);
      for (const BoardCell& cell : BoardCells()) {
        const glm::vec3 c = SquareCenter(cell.square);
        // Strictly more than one unit, so a spot stays further from a cell than two side-by-side
        // squares are from each other.
        EXPECT_GT(std::hypot(c.x - spot.x, c.y - spot.y), 1.0f);
      }
    }
  }
  // Red's start square touches Red's yard (bottom-left).
  EXPECT_EQ(YardOrigin(GotiColor::Red), (GridSquare{0, 0}));
  EXPECT_EQ(TrackSquare(1), (GridSquare{6, 1}));
}

}  // namespace
