#pragma once

// The board as the rules see it: each colour's path as a list of cells, which cells are safe
// points, and which cells an explosion on a cell reaches. Built once from a layout (cell numbers,
// centres, safe marks, paths); the match state refers to cells by their index here.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::rules {

inline constexpr int kColours = 5;      // indexed by colour value; 0 (no colour) unused
inline constexpr int kPathPoints = 57;  // point indices 0 to 56
inline constexpr int kMaxCells = 128;
inline constexpr int kMaxCellNumber = 1024;
inline constexpr std::uint8_t kNoCell = 0xFF;  // the cell of a token in its yard
static_assert(kMaxCells < kNoCell);

using CellSet = std::bitset<kMaxCells>;

// One cell of a layout: its number, its centre and whether it is a safe point.
struct CellSpec {
  int number = 0;
  float x = 0.0f;
  float y = 0.0f;
  bool safe = false;
};

// A layout: every cell, and per colour value (1 to 4) the cell numbers of point indices 0 to 56.
struct LayoutSpec {
  std::vector<CellSpec> cells;
  std::array<std::vector<int>, kColours> paths;
  float blastRadius = 1.5f;  // an explosion reaches cells strictly closer than this
};

class Board {
 public:
  // The board, or nothing with the reason in error (unknown cell, short path, too many cells).
  static std::optional<Board> Build(const LayoutSpec& layout, std::string& error);

  int CellCount() const { return cellCount_; }
  // Index of the cell at a point index of a colour's path.
  int PathCell(int colour, int point) const { return path_[colour][point + 1]; }
  // Index of the cell of a colour's token by its moveTo (0, in the yard: kNoCell).
  std::uint8_t CellAtMove(int colour, int moveTo) const { return path_[colour][moveTo]; }
  // Bit per colour value whose path passes the cell: only those colours' tokens can stand on it.
  std::uint8_t PathColours(int cell) const { return pathColours_[cell]; }
  int Number(int cell) const { return number_[cell]; }
  bool Safe(int cell) const { return safe_[cell]; }
  const CellSet& Blast(int cell) const { return blast_[cell]; }
  // Whether a cell number is a safe point (false for numbers that are no cell).
  bool SafeNumber(int number) const {
    return number >= 0 && number < kMaxCellNumber && safeNumber_[number];
  }
  bool HasSafePoints() const { return hasSafePoints_; }

 private:
  int cellCount_ = 0;
  // Per colour, the cell of each moveTo: kNoCell for the yard, then point indices 0 to 56.
  std::array<std::array<std::uint8_t, kPathPoints + 1>, kColours> path_{};
  std::array<std::uint8_t, kMaxCells> pathColours_{};
  std::array<std::int16_t, kMaxCells> number_{};
  std::bitset<kMaxCells> safe_;
  std::array<CellSet, kMaxCells> blast_{};
  std::bitset<kMaxCellNumber> safeNumber_;
  bool hasSafePoints_ = false;
};

}  // namespace game::rules
