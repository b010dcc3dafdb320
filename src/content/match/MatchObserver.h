#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/match/MatchTypes.h"

namespace content::match {

// Watches a match from outside, frame by frame, and turns what changed into events: settled
// rolls, yard exits, moves, captures and places. Keeps counts, and the event lines if asked.
class MatchObserver {
 public:
  explicit MatchObserver(bool keepTrace) : keepTrace_(keepTrace) {}

  void Observe(std::uint64_t frame);

  int captures = 0;
  int settledRolls = 0;
  std::vector<game::match::GotiColor> places;
  std::vector<std::string> trace;

 private:
  struct TokenState {
    int moveTo = 0;
    bool killed = false;
  };
  void Note(std::uint64_t frame, std::string text);

  bool keepTrace_;
  bool rolling_ = false;
  std::vector<TokenState> tokens_;
};

}  // namespace content::match
