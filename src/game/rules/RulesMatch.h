#pragma once

// Whole matches on the rules model alone: no scene, no animations, no timing. For balancing and
// for tuning the computer levels; the same seed gives the same match.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/Board.h"
#include "game/rules/Level.h"
#include "game/rules/MatchState.h"

namespace game::rules {

struct RulesSeat {
  std::uint8_t colour = 1;        // colour value
  std::optional<Level> computer;  // nothing: a person, played by random taps
};

struct RulesMatchOutcome {
  std::uint32_t seed = 0;
  bool finished = false;  // false: stopped at the roll cap
  int rolls = 0;
  int captures = 0;
  std::vector<std::uint8_t> places;  // colour values, first place first
  std::vector<std::string> trace;    // the simulator's event lines, numbered by roll
};

// Plays one match. A person's seat plays the obvious move as the automatic mover does (a six
// with only yard tokens usable brings out the first; a single usable token moves, unless a six
// could also bring one out) and otherwise a random usable token, from its own generator.
RulesMatchOutcome PlayRulesMatch(const Board& board, Variant variant,
                                 const std::vector<RulesSeat>& seats, std::uint32_t seed,
                                 bool trace, int maxRolls = 100000);

// The colour's name in traces ("Red", ..., "White" for another value).
std::string_view ColourName(int colourValue);

}  // namespace game::rules
