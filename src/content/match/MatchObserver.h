#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/match/MatchTrace.h"
#include "game/match/MatchTypes.h"

namespace game::match {
class GameManager;
}

namespace content::match {

// Watches a match from outside, frame by frame, and turns what changed into trace events
// (MatchTrace.h): the turn order, chance changes, settled rolls, yard exits, moves, captures,
// returns home and places. Keeps counts, and the trace lines if asked.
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
  void Note(const TraceEvent& event);
  void NoteToken(std::uint64_t frame, TraceEvent::Kind kind, game::match::GotiColor color,
                 std::size_t index, int from = 0, int to = 0, int cell = 0);
  // Whether a token's progress or capture differs from what was noted: most frames none does,
  // and the token events need not be looked for.
  bool TokensChanged(const game::match::GameManager& gm) const;
  void NoteTokens(std::uint64_t frame, const game::match::GameManager& gm);

  bool keepTrace_;
  bool seatsNoted_ = false;
  game::match::GotiColor chance_ = game::match::GotiColor::White;
  std::vector<TokenState> tokens_;
};

}  // namespace content::match
