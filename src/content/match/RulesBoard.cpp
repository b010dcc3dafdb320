/*
 * Translates the board layout into the form the rules model takes and builds one shared board from
 * it.
 */
#include "content/match/RulesBoard.h"

#include <stdexcept>

#include "content/match/BoardLayout.h"
#include "content/match/TokenTemplate.h"

namespace content::match {

game::rules::LayoutSpec RulesLayout() {
  game::rules::LayoutSpec layout;
  for (const BoardCell& cell : BoardCells()) {
    const glm::vec3 centre = SquareCenter(cell.square);
    layout.cells.push_back({cell.number, centre.x, centre.y, cell.isSafePoint});
  }
  for (GotiColor color : game::match::kPlayingColors) {
    const auto numbers = PathCellNumbers(color);
    // Paths are stored at the colour's enum value, so the rules must number colours the same way.
    layout.paths[static_cast<std::size_t>(color)].assign(numbers.begin(), numbers.end());
  }
  layout.blastRadius = kTokenExplosionRadius;
  return layout;
}

const game::rules::Board& RulesBoard() {
  // Built on the first call and then reused. Initialisation of a local static is thread-safe, so
  // simulation workers may make that first call at the same time.
  static const game::rules::Board board = [] {
    std::string error;
    auto built = game::rules::Board::Build(RulesLayout(), error);
    // The layout is the program's own data: a failure here is a fault in it.
    if (!built) throw std::logic_error("board layout: " + error);
    return *built;
  }();
  return board;
}

}  // namespace content::match
