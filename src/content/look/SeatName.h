#pragma once

#include <string>

#include "game/match/MatchTypes.h"
#include "game/record/MatchRecord.h"

namespace look {

// The name a seat shows on the board, on its plate and in the results: the name the player
// typed, as typed; a computer seat by its level ("Computer (Hard)"); any other seat by its
// number ("Player 2"), in the current language. Nothing is stored.
std::string ShownSeatName(game::match::GotiColor seat);
// The same for a seat of a match record ("Continue match"), `number` its place in the turn
// order: the record keeps the name the match gave it, "AI" or "Player 2" when none was typed.
std::string ShownSeatName(const game::record::RecordSeat& seat, int number);

}  // namespace look
