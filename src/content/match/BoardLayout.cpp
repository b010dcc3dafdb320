#include "content/match/BoardLayout.h"

#include <algorithm>
#include <glm/vec2.hpp>

namespace content::match {
namespace {

// A quarter turn clockwise about the centre square (7, 7): bottom -> left -> top -> right.
GridSquare Turn(GridSquare s) {
  return {s.row, kGridSize - 1 - s.col};
}
glm::vec2 Turn(glm::vec2 p) {
  return {p.y, static_cast<float>(kGridSize - 1) - p.x};
}

// Colours in the order of their quarter turns from Red's arm (the bottom one).
constexpr GotiColor kClockwise[] = {GotiColor::Red, GotiColor::Green, GotiColor::Yellow,
                                    GotiColor::Blue};

int QuarterTurnsOf(GotiColor color) {
  for (int i = 0; i < 4; ++i) {
    if (kClockwise[i] == color) return i;
  }
  return 0;
}

template <typename T>
T TurnTimes(T value, int times) {
  for (int i = 0; i < times; ++i) value = Turn(value);
  return value;
}

// The 13 track squares of Red's quarter, from Red's start square up the bottom arm and along
// the left arm's lower row to the corner before Green's start.
constexpr GridSquare kFirstQuarter[] = {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 6},
                                        {3, 6}, {2, 6}, {1, 6}, {0, 6}, {0, 7}, {0, 8}};
constexpr int kQuarter = kTrackSquares / 4;
// Red's home column runs up the middle of the bottom arm; its final point is just below the
// board's centre square.
constexpr GridSquare kRedHomeColumn[] = {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}};
constexpr GridSquare kRedFinalPoint{7, 6};
constexpr int kStarOffset = 8;  // the star square is 8 squares after each start square

int HomeNumber(GotiColor color, int k) {
  return static_cast<int>(color) * 100 + k;
}

std::vector<BoardCell> BuildCells() {
  std::vector<BoardCell> cells;
  const auto& safe = SafeCellNumbers();
  for (int n = 1; n <= kTrackSquares; ++n) {
    const bool isSafe = std::find(safe.begin(), safe.end(), n) != safe.end();
    cells.push_back({n, TrackSquare(n), CellKind::Track, GotiColor::White, isSafe});
  }
  for (GotiColor color : game::match::kPlayingColors) {
    const int turns = QuarterTurnsOf(color);
    for (int k = 0; k < kHomeColumnSquares; ++k) {
      cells.push_back({HomeNumber(color, k + 1), TurnTimes(kRedHomeColumn[k], turns),
                       CellKind::HomeColumn, color, false});
    }
    cells.push_back({HomeNumber(color, kHomeColumnSquares + 1), TurnTimes(kRedFinalPoint, turns),
                     CellKind::FinalPoint, color, false});
  }
  return cells;
}

}  // namespace

glm::vec3 GridToWorld(float col, float row) {
  constexpr float kHalf = static_cast<float>(kGridSize / 2);
  return {col - kHalf, row - kHalf, 0.0f};
}

const std::vector<BoardCell>& BoardCells() {
  static const std::vector<BoardCell> cells = BuildCells();
  return cells;
}

const BoardCell* FindCell(int number) {
  for (const BoardCell& cell : BoardCells()) {
    if (cell.number == number) return &cell;
  }
  return nullptr;
}

GridSquare TrackSquare(int trackNumber) {
  const int index = ((trackNumber - 1) % kTrackSquares + kTrackSquares) % kTrackSquares;
  return TurnTimes(kFirstQuarter[index % kQuarter], index / kQuarter);
}

int StartTrackNumber(GotiColor color) {
  return 1 + QuarterTurnsOf(color) * kQuarter;
}

const std::array<int, 8>& SafeCellNumbers() {
  static const std::array<int, 8> numbers = [] {
    std::array<int, 8> out{};
    for (int q = 0; q < 4; ++q) {
      out[static_cast<std::size_t>(2 * q)] = 1 + q * kQuarter;
      out[static_cast<std::size_t>(2 * q + 1)] = 1 + q * kQuarter + kStarOffset;
    }
    return out;
  }();
  return numbers;
}

std::array<int, kPathPoints> PathCellNumbers(GotiColor color) {
  std::array<int, kPathPoints> numbers{};
  const int start = StartTrackNumber(color);
  constexpr int kTrackPoints = kPathPoints - kHomeColumnSquares - 1;  // 51
  for (int i = 0; i < kTrackPoints; ++i) {
    numbers[static_cast<std::size_t>(i)] = (start - 1 + i) % kTrackSquares + 1;
  }
  for (int k = 0; k <= kHomeColumnSquares; ++k) {
    numbers[static_cast<std::size_t>(kTrackPoints + k)] = HomeNumber(color, k + 1);
  }
  return numbers;
}

std::array<GridSquare, kPathPoints> PathSquares(GotiColor color) {
  std::array<GridSquare, kPathPoints> squares{};
  const auto numbers = PathCellNumbers(color);
  for (std::size_t i = 0; i < squares.size(); ++i) squares[i] = FindCell(numbers[i])->square;
  return squares;
}

GridSquare YardOrigin(GotiColor color) {
  // Turn two opposite corners of Red's yard and take the lower-left of the two.
  const int turns = QuarterTurnsOf(color);
  const glm::vec2 a = TurnTimes(glm::vec2(0.0f, 0.0f), turns);
  const glm::vec2 b = TurnTimes(glm::vec2(kYardSize - 1, kYardSize - 1), turns);
  return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))};
}

std::array<glm::vec3, kYardSpots> YardSpots(GotiColor color) {
  constexpr glm::vec2 kRedSpots[] = {{1.5f, 1.5f}, {3.5f, 1.5f}, {1.5f, 3.5f}, {3.5f, 3.5f}};
  const int turns = QuarterTurnsOf(color);
  std::array<glm::vec3, kYardSpots> spots{};
  for (std::size_t j = 0; j < spots.size(); ++j) {
    const glm::vec2 p = TurnTimes(kRedSpots[j], turns);
    spots[j] = GridToWorld(p.x, p.y);
  }
  return spots;
}

glm::vec3 YardCenter(GotiColor color) {
  const glm::vec2 p = TurnTimes(glm::vec2(2.5f, 2.5f), QuarterTurnsOf(color));
  return GridToWorld(p.x, p.y);
}

glm::vec3 NameTagPosition(GotiColor color) {
  return YardCenter(color) + glm::vec3(0, 2.2f, 0);
}
glm::vec3 ClockPosition(GotiColor color) {
  return YardCenter(color) + glm::vec3(0, -2.2f, 0);
}

}  // namespace content::match
