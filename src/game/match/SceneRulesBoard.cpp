/*
 * Builds the rules board from the scene in three steps: the cells are gathered, each colour's path
 * is turned into a list of cell numbers, and the blast radius is taken from a token. Build then
 * makes the board or gives the reason it could not.
 */
#include "game/match/SceneRulesBoard.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/StackingSystem.h"

namespace game::match {

namespace {
constexpr float kOnCell = 0.5f;  // a path point lies on the cell whose centre is this close
constexpr float kDefaultBlastRadius = 1.5f;
}  // namespace

std::optional<rules::Board> RulesBoardOf(const GameManager& gm, std::string& error) {
  rules::LayoutSpec layout;
  std::vector<glm::vec3> centres;
  for (const auto& ref : gm.stackingSystem) {
    const StackingSystem* cell = ref.Get();
    if (cell == nullptr) continue;
    const glm::vec3 at = cell->transform().Position();
    layout.cells.push_back({cell->currentNodeIndex, at.x, at.y, cell->IsSafePoint});
    centres.push_back(at);
  }
  for (const GotiFramework& record : gm.gotiFrameworks) {
    const Node* path = record.node.Get();
    const auto colour = static_cast<std::size_t>(record.GotiColor);
    // A colour number outside the paths table is skipped before it can be used as an index.
    if (path == nullptr || colour == 0 || colour >= layout.paths.size()) continue;
    for (int p = 0; p < path->PointCount() && p < rules::kPathPoints; ++p) {
      const glm::vec3 point = path->PointPosition(p);
      int number = -1;
      for (std::size_t c = 0; c < centres.size(); ++c) {
        if (glm::distance(glm::vec2(point), glm::vec2(centres[c])) < kOnCell) {
          number = layout.cells[c].number;
        }
      }
      layout.paths[colour].push_back(number);
    }
  }
  // The first live token speaks for all of them; the default stands only while no token exists.
  layout.blastRadius = kDefaultBlastRadius;
  for (const auto& ref : gm.gotis) {
    if (const Goti* goti = ref.Get()) {
      layout.blastRadius = goti->explosionRadius;
      break;
    }
  }
  return rules::Board::Build(layout, error);
}

}  // namespace game::match
