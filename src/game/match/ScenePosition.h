#pragma once

// A settled position of the rules model put onto a match scene whose tokens have just been
// spawned, for a match that goes on from its record.

#include "game/match/MatchTypes.h"
#include "game/record/MatchRecord.h"

namespace game::match {

class GameManager;
class Goti;

// The scene's token of a seat of the position, by its place among the seat's tokens.
Goti* TokenOfSeat(const GameManager& gm, GotiColor color, int index);

// Every token where the position has it (in its yard, resting on its path point, finished), the
// placed seats in their order, the chance given at once to the seat that has it, the six streak and
// the extra chance, the Blitz clocks and the Easy computer's scores.
void PlacePosition(GameManager& gm, const record::Snapshot& snapshot);

}  // namespace game::match
