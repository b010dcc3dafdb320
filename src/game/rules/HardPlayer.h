#pragma once

// The Hard computer level: an expectimax search on the rules model. For each distinct action it
// looks at the next rolls (every number, each weighted 1/6) and the best answer of whichever seat
// rolls them, down to a fixed depth, and scores the positions it reaches with an evaluation that
// knows the variant: progress, tokens in reach of an opponent's roll (a loss in most variants, a
// lost match in OneKickedLudo, a gain on a normal cell in AntiLudo), and chances to capture.
// It uses no random numbers and a fixed amount of work, so the same position always gets the
// same answer, whatever the machine.

#include <array>
#include <cstdint>

#include "game/rules/Board.h"
#include "game/rules/MatchState.h"

namespace game::rules {

class HardPlayer {
 public:
  // Rolls looked at after the action.
  static constexpr int kDefaultDepth = 2;

  explicit HardPlayer(const Board& board, int depth = kDefaultDepth)
      : board_(&board), depth_(depth) {}

  // The token of the current seat to use the pending roll with (the roll has legal actions).
  int Choose(const MatchState& state);
  // Positions looked at by the last Choose.
  std::uint64_t LastNodes() const { return nodes_; }

  // Each seat's standing in a position: its strength less the strongest other seat's.
  using Values = std::array<float, kMaxSeats>;
  Values Evaluate(const MatchState& state);

 private:
  // Per seat and cell, how many of the seat's (token, number) pairs reach the cell next roll.
  using Reach = std::array<std::array<std::uint8_t, kMaxCells>, kMaxSeats>;

  Values AfterRoll(const MatchState& state, int depth);
  Values BestAction(const MatchState& state, int depth, int* chosen);
  // Counts every seat's reach into reach_ and reachOfAll_ (on), or clears exactly those entries
  // again (off), so the tables are never cleared whole on the search's leaves.
  void MarkReach(const MatchState& state, bool on);
  float Strength(const MatchState& state, int seat, const VariantRule& rule) const;

  const Board* board_;
  int depth_;
  std::uint64_t nodes_ = 0;
  Reach reach_{};                                     // all zero between evaluations
  std::array<std::uint8_t, kMaxCells> reachOfAll_{};  // the seats' reach summed, the same
};

}  // namespace game::rules
