/*
 * Compares recorded positions field by field and rebuilds a match's opening position from its
 * configuration. Snapshot equality adds the clocks and scores, compared exactly.
 */
#include "game/record/MatchRecord.h"

namespace game::record {

bool SamePosition(const rules::MatchState& a, const rules::MatchState& b) {
  if (a.variant != b.variant || a.seatCount != b.seatCount || a.colour != b.colour ||
      a.current != b.current || a.pending != b.pending || a.sixStreak != b.sixStreak ||
      a.extraChance != b.extraChance || a.placedMask != b.placedMask ||
      a.placeCount != b.placeCount || a.places != b.places) {
    return false;
  }
  // The seat counts are equal by now, so one bound serves both; token rows beyond it are ignored.
  for (int s = 0; s < a.seatCount; ++s) {
    for (int k = 0; k < rules::kTokensPerSeat; ++k) {
      const rules::TokenState& x = a.tokens[s][k];
      const rules::TokenState& y = b.tokens[s][k];
      if (x.moveTo != y.moveTo || x.fresh != y.fresh || x.lastCell != y.lastCell) return false;
    }
  }
  return true;
}

bool Snapshot::operator==(const Snapshot& other) const {
  return SamePosition(state, other.state) && clocks == other.clocks && scores == other.scores;
}

rules::MatchState MatchRecord::StartState() const {
  std::vector<std::uint8_t> colours;
  // The seats are in turn order, and the start state receives the colours in that same order.
  for (const RecordSeat& seat : config.seats) colours.push_back(seat.colour);
  return rules::MatchState::Start(config.variant, colours);
}

}  // namespace game::record
