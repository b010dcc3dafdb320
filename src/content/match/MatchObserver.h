#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content/match/MatchTrace.h"
#include "game/match/MatchEvent.h"
#include "game/match/MatchTypes.h"

namespace content::match {

// Reads the match driver's event stream after every frame and turns it into trace events
// (MatchTrace.h): the turn order, chance changes, settled rolls, yard exits, moves, captures,
// returns home and places. Keeps counts, and the trace lines if asked.
class MatchObserver {
 public:
  explicit MatchObserver(bool keepTrace) : keepTrace_(keepTrace) {}

  // Reads the events published since the last call (all of them of the frame just run).
  void Observe();

  int captures = 0;
  int settledRolls = 0;
  std::vector<game::match::GotiColor> places;
  std::vector<std::string> trace;

 private:
  void Note(const game::match::MatchEvent& event);

  bool keepTrace_;
  std::size_t read_ = 0;  // events of the stream read so far
  std::vector<game::match::MatchEvent> frame_;
};

}  // namespace content::match
