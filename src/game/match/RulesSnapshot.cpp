/*
 * Reads the live match into the two values the rules model works on. The board comes from the
 * cells and the colours' paths, with each path point matched to a cell by distance. The position
 * comes from the game manager's seats, the winners, the tokens and the die. Both functions only
 * read the scene, and the position lists the seats still playing before the placed ones.
 */
#include "game/match/RulesSnapshot.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <span>

#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/StackingSystem.h"
#include "game/match/WinManager.h"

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
    // Stays parallel to layout.cells: the search below uses one index for both, so a skipped cell
    // must add to neither.
    centres.push_back(at);
  }
  for (const GotiFramework& record : gm.gotiFrameworks) {
    const Node* path = record.node.Get();
    const auto colour = static_cast<std::size_t>(record.GotiColor);
    if (path == nullptr || colour == 0 || colour >= layout.paths.size()) continue;
    for (int p = 0; p < path->PointCount() && p < rules::kPathPoints; ++p) {
      const glm::vec3 point = path->PointPosition(p);
      // A point near no centre is still pushed, as -1, so later points keep their index and Build
      // gets to judge the layout. Only x and y count, and if two centres were in reach the later
      // cell would win.
      int number = -1;
      for (std::size_t c = 0; c < centres.size(); ++c) {
        if (glm::distance(glm::vec2(point), glm::vec2(centres[c])) < kOnCell) {
          number = layout.cells[c].number;
        }
      }
      layout.paths[colour].push_back(number);
    }
  }
  layout.blastRadius = kDefaultBlastRadius;
  for (const auto& ref : gm.gotis) {
    if (const Goti* goti = ref.Get()) {
      layout.blastRadius = goti->explosionRadius;
      break;
    }
  }
  return rules::Board::Build(layout, error);
}

std::optional<rules::MatchState> RulesSnapshotOf(const GameManager& gm, const Dice& dice) {
  // Asked for every roll and every choice: the seats are gathered without allocating.
  std::array<std::uint8_t, rules::kMaxSeats> colours{};
  std::size_t count = 0;
  int current = -1;
  const WinManager* results = WinManager::Instance();
  const std::size_t seats =
      gm.playingGotis.size() + (results != nullptr ? results->winners.size() : 0);
  // Checked before the fill, because the loops below write colours[count++] without a bound of
  // their own.
  if (seats > colours.size()) return std::nullopt;
  for (const PlayingGotisFramework& seat : gm.playingGotis) {
    if (seat.gotiColor == gm.currentGotiColor) current = static_cast<int>(count);
    colours[count++] = static_cast<std::uint8_t>(seat.gotiColor);
  }
  const std::size_t playing = count;
  if (results != nullptr) {
    for (GotiColor placed : results->winners) colours[count++] = static_cast<std::uint8_t>(placed);
  }
  if (current < 0) return std::nullopt;
  auto state = rules::MatchState::Start(gm.gameMode, std::span(colours.data(), count));
  state.current = static_cast<std::uint8_t>(current);
  // With two seats playing and one placed, s is 2: bit 2 of the mask is set and seat 2 is appended
  // to places.
  for (std::size_t s = playing; s < count; ++s) {
    state.placedMask = static_cast<std::uint8_t>(state.placedMask | 1 << s);
    state.places[state.placeCount++] = static_cast<std::uint8_t>(s);
  }
  // Numbers each seat's tokens in the order of gm.gotis. TokenOfSeat counts in the same order, so
  // token k read here is token k when a position is put back.
  std::array<int, rules::kMaxSeats> seen{};
  for (const auto& ref : gm.gotis) {
    const Goti* goti = ref.Get();
    if (goti == nullptr) continue;
    const int seat = state.SeatOf(static_cast<int>(goti->gotiColor));
    if (seat < 0 || seen[seat] >= rules::kTokensPerSeat) continue;
    rules::TokenState& token = state.tokens[seat][seen[seat]++];
    // Winning outranks being unlocked, and a locked token reads 0 whatever its own moveTo holds.
    token.moveTo = static_cast<std::uint8_t>(goti->isWinned     ? rules::kFinished
                                             : goti->isUnlocked ? goti->moveTo
                                                                : 0);
    token.fresh = token.moveTo == 0 && !goti->resetMoves;
    token.lastCell = static_cast<std::int16_t>(goti->currentNodeIndex);
  }
  state.sixStreak = static_cast<std::uint8_t>(dice.sixTimes);
  state.extraChance = gm.extraChance;
  state.pending = dice.isRolled ? static_cast<std::uint8_t>(dice.number) : 0;
  return state;
}

}  // namespace game::match
