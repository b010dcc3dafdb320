/*
 * Turns a layout into the index-based tables that the rest of the rules read. Cells are numbered
 * by their position in the layout's list first, because the blast sets and the paths both refer to
 * them by that index. The first fault found ends the build with a reason and no board.
 */
#include "game/rules/Board.h"

#include <cmath>

namespace game::rules {

std::optional<Board> Board::Build(const LayoutSpec& layout, std::string& error) {
  if (layout.cells.size() > static_cast<std::size_t>(kMaxCells)) {
    error = "more than " + std::to_string(kMaxCells) + " cells";
    return std::nullopt;
  }
  Board board;
  board.cellCount_ = static_cast<int>(layout.cells.size());
  // Maps a cell number to its index; -1 means no cell has it, which exposes repeats here and
  // unknown path points later.
  std::array<int, kMaxCellNumber> indexOf{};
  indexOf.fill(-1);
  for (int i = 0; i < board.cellCount_; ++i) {
    const CellSpec& cell = layout.cells[static_cast<std::size_t>(i)];
    if (cell.number < 0 || cell.number >= kMaxCellNumber || indexOf[cell.number] >= 0) {
      error = "cell number " + std::to_string(cell.number) + " is out of range or repeated";
      return std::nullopt;
    }
    indexOf[cell.number] = i;
    board.number_[i] = static_cast<std::int16_t>(cell.number);
    board.safe_[i] = cell.safe;
    board.safeNumber_[cell.number] = cell.safe;
    board.hasSafePoints_ = board.hasSafePoints_ || cell.safe;
  }
  for (int i = 0; i < board.cellCount_; ++i) {
    const CellSpec& a = layout.cells[static_cast<std::size_t>(i)];
    for (int j = 0; j < board.cellCount_; ++j) {
      const CellSpec& b = layout.cells[static_cast<std::size_t>(j)];
      // With the radius at 1.5 and centres one apart, a diagonal neighbour (about 1.41) is reached
      // and a cell two away is not.
      if (std::hypot(a.x - b.x, a.y - b.y) < layout.blastRadius) board.blast_[i][j] = true;
    }
  }
  for (auto& path : board.path_) path[0] = kNoCell;  // the yard, colour 0 (no colour) included
  for (int colour = 1; colour < kColours; ++colour) {
    const std::vector<int>& path = layout.paths[colour];
    // Points beyond the 57th are ignored.
    if (path.size() < static_cast<std::size_t>(kPathPoints)) {
      error = "the path of colour " + std::to_string(colour) + " has fewer than 57 points";
      return std::nullopt;
    }
    for (int p = 0; p < kPathPoints; ++p) {
      const int number = path[static_cast<std::size_t>(p)];
      const int index = number >= 0 && number < kMaxCellNumber ? indexOf[number] : -1;
      if (index < 0) {
        error = "point " + std::to_string(p) + " of colour " + std::to_string(colour) +
                " is on no cell (number " + std::to_string(number) + ")";
        return std::nullopt;
      }
      // Slot 0 is the yard, so point 0 is stored at moveTo 1 and point 56 at 57.
      board.path_[colour][p + 1] = static_cast<std::uint8_t>(index);
      // A cell on the paths of colours 1 and 3 ends with 2 | 8 = 10.
      board.pathColours_[index] =
          static_cast<std::uint8_t>(board.pathColours_[index] | 1 << colour);
    }
  }
  return board;
}

}  // namespace game::rules
