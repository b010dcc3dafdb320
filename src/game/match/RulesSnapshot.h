#pragma once

// The match scene as the rules model sees it, for the computer's Hard level: the board built
// from the scene's cells and paths, and the position read from the tokens, the die and the
// results.

#include <optional>
#include <string>

#include "game/rules/Board.h"
#include "game/rules/MatchState.h"

namespace game::match {

class GameManager;
class Dice;

// The board of the scene's cells (number, centre, safe point) and paths; nothing (with the
// reason in error) when a path point lies on no cell.
std::optional<rules::Board> RulesBoardOf(const GameManager& gm, std::string& error);

// The position with the settled roll waiting: the seats still playing in turn order (the one
// that has the chance current), the placed seats after them in place order. A token walking
// back to its yard counts as in its yard. Nothing when the colour that has the chance has no
// seat.
std::optional<rules::MatchState> RulesSnapshotOf(const GameManager& gm, const Dice& dice);

}  // namespace game::match
