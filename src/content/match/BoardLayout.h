#pragma once

// The geometry of the 15 x 15 board as plain data: one square is one scene unit, the board is
// centred on the origin with x to the right and y up. Grid squares are addressed by column and
// row from 0 (bottom-left) to 14; square (c, r) is centred at (c - 7, r - 7).
//
// Travel runs clockwise. Each colour's yard fills one 6 x 6 corner (Red bottom-left, Green
// top-left, Yellow top-right, Blue bottom-right); its path has 57 points: its start square on the
// shared track, 50 more track squares, 5 squares of its own home column and its final point at
// the edge of the centre square.
//
// Cell numbers: the 52 track squares are numbered 1 to 52 in the direction of travel, from Red's
// start square, so "cell c + d" is d squares ahead (before the wrap from 52 to 1). A colour's
// home column is numbered colour value x 100 + 1 .. + 5 and its final point colour value x 100 +
// 6 (Red 101..106, Blue 201..206, Yellow 301..306, Green 401..406), far from any track sum.

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "game/match/MatchTypes.h"

namespace content::match {

using game::match::GotiColor;

inline constexpr int kGridSize = 15;
inline constexpr int kTrackSquares = 52;
inline constexpr int kHomeColumnSquares = 5;
inline constexpr int kPathPoints = 57;
inline constexpr int kYardSpots = 4;
inline constexpr int kYardSize = 6;  // squares per side of a yard

struct GridSquare {
  int col = 0;
  int row = 0;
  friend bool operator==(const GridSquare&, const GridSquare&) = default;
};

// World position of a grid point (fractional columns and rows are allowed).
glm::vec3 GridToWorld(float col, float row);
inline glm::vec3 SquareCenter(GridSquare square) {
  return GridToWorld(static_cast<float>(square.col), static_cast<float>(square.row));
}

enum class CellKind { Track, HomeColumn, FinalPoint };

// One square a token can stand on.
struct BoardCell {
  int number = 0;
  GridSquare square;
  CellKind kind = CellKind::Track;
  GotiColor owner = GotiColor::White;  // colour of a home column or final point; White on the track
  bool isSafePoint = false;
};

// Every cell: the track in number order, then per colour (Red, Blue, Yellow, Green) its home
// column and final point.
const std::vector<BoardCell>& BoardCells();
const BoardCell* FindCell(int number);

// Track square of a track number (1 to 52).
GridSquare TrackSquare(int trackNumber);
// Track number of the colour's start square: Red 1, Green 14, Yellow 27, Blue 40.
int StartTrackNumber(GotiColor color);
// The four start squares and the four star squares, in ascending order.
const std::array<int, 8>& SafeCellNumbers();

// The colour's path: cell numbers and squares of point indices 0 to 56.
std::array<int, kPathPoints> PathCellNumbers(GotiColor color);
std::array<GridSquare, kPathPoints> PathSquares(GotiColor color);

// The yard: its bottom-left square, the four token spots and the centre (where the die waits
// while the colour has the chance).
GridSquare YardOrigin(GotiColor color);
std::array<glm::vec3, kYardSpots> YardSpots(GotiColor color);
glm::vec3 YardCenter(GotiColor color);

// Where a colour's labels sit: the player's name above the yard centre, the Blitz clock below.
glm::vec3 NameTagPosition(GotiColor color);
glm::vec3 ClockPosition(GotiColor color);

// The centre square (3 x 3) where the four final points meet.
inline constexpr GridSquare kCenterOrigin{6, 6};
inline constexpr int kCenterSize = 3;

}  // namespace content::match
