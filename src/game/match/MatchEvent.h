#pragma once

#include <cstdint>
#include <vector>

#include "game/match/MatchTypes.h"

namespace game::match {

// One thing the match did, stamped with the frame in which the scene shows it. The match
// driver publishes the stream (MatchDriver::Events); the trace, the observer and the tests read
// it.
struct MatchEvent {
  enum class Kind : std::uint8_t {
    Seats,           // the turn order (seats), once at the start
    Chance,          // the chance (the turn) is now with color
    Rolled,          // a roll of color settled on number
    LeftYard,        // token stands on its start point
    Moved,           // token set off from point `from` for point `to`
    Captured,        // token was sent back from cell `number`; it walks to its yard
    BackInYard,      // the captured token rests in its yard
    Placed,          // color took place `number`
    RollPassed,      // no token of color can use the roll: the chance passes
    ThirdSixVoided,  // the third six in a row is void: the chance passes
    MatchOver,       // the result is shown
  };

  std::uint64_t frame = 0;
  Kind kind = Kind::Rolled;
  GotiColor color = GotiColor::White;
  int token = -1;  // the token's index in the spawning order (GameManager::gotis)
  int number = 0;
  int from = 0;
  int to = 0;
  std::vector<GotiColor> seats;
};

}  // namespace game::match
