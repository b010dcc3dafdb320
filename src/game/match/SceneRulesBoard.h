#pragma once

// The match scene's board as the rules model sees it: built from the scene's cells and paths,
// for the match driver's decisions and the computer's Hard level.

#include <optional>
#include <string>

#include "game/rules/Board.h"

namespace game::match {

class GameManager;

// The board of the scene's cells (number, centre, safe point) and paths; nothing (with the
// reason in error) when a path point lies on no cell.
std::optional<rules::Board> RulesBoardOf(const GameManager& gm, std::string& error);

}  // namespace game::match
