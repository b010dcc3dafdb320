#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/Board.h"
#include "game/rules/MatchState.h"

namespace rules_check {

struct ReplaySeat {
  std::uint8_t colour = 1;
  bool easyComputer = false;  // the scene's own scorer plays it: its choices are checked too
};

struct ReplayReport {
  int rolls = 0;
  std::string disagreement;  // empty when the model agreed at every step
};

// Replays the rolls of a scene match's trace on the rules model: every roll must be by the seat
// the model gives the chance, every exit or move must be legal in the model (and the one the
// model's Easy level picks, on an Easy seat), and every action's captures and places must be the
// model's. Stops at the first disagreement.
ReplayReport ReplayTrace(const game::rules::Board& board, game::rules::Variant variant,
                         const std::vector<ReplaySeat>& seats,
                         const std::vector<std::string>& trace, bool finished);

}  // namespace rules_check
