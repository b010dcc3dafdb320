#pragma once

#include <string>

#include "game/match/MatchTypes.h"

namespace look {

// The name a seat shows on the board, on its plate and in the results: the name the player
// typed, as typed; a computer seat by its level ("Computer (Hard)"); any other seat by its
// number ("Player 2"), in the current language. Nothing is stored.
std::string ShownSeatName(game::match::GotiColor seat);

}  // namespace look
