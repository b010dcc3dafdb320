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
  // A cell index that no reach ever counts: the tokens that cannot be sent home (or captured)
  // read it, so every token is looked up the same way.
  static constexpr int kOutOfReach = kMaxCells;
  // Per seat and cell, how many of the seat's (token, number) pairs reach the cell next roll.
  using Reach = std::array<std::array<std::uint8_t, kMaxCells + 1>, kMaxSeats>;
  // Per colour value and moveTo, a cell index or kOutOfReach.
  using CellByMove = std::array<std::array<std::uint8_t, kFinished + 1>, kColours>;

  // What the evaluation reads of the variant and the board, by a token's moveTo.
  struct VariantTables {
    Variant variant = Variant::NormalLudo;
    bool built = false;
    std::array<float, kFinished + 1> worth{};  // a token's worth before any danger
    CellByMove exposed{};                      // its cell where a landing opponent can send it home
    CellByMove plain{};  // its cell on the shared track when that is no safe point
  };

  // The leaves below a position one roll from the end of the search: that position itself, or
  // it with one token moved (and what that move sent home). Their evaluation starts from the
  // position's reach and strengths, kept here while the position's rolls are looked at.
  struct LeafBase {
    const MatchState* state = nullptr;
    std::array<float, kMaxSeats> strength{};
    // Per seat and token, the seats' summed reach on the cell where it can be sent home.
    std::array<std::array<std::uint8_t, kTokensPerSeat>, kMaxSeats> reachOnToken{};
  };

  void UseVariant(Variant variant);
  // The position after a roll or an action; moved has a bit (seat * 4 + token) for every token
  // the action can have changed.
  Values AfterRoll(const MatchState& state, int depth, std::uint16_t moved);
  Values BestAction(const MatchState& state, int depth, int* chosen);
  // Counts every seat's reach into reach_ and reachOfAll_ (on), or clears exactly those entries
  // again (off), so the tables are never cleared whole on the search's leaves.
  void MarkReach(const MatchState& state, bool on);
  // Adds (step 1) or takes away (step -1) the reach of a seat's token standing at moveTo.
  void MarkTokenReach(int colourValue, int seat, int moveTo, int step);
  void SetLeafBase(const MatchState& state);
  // A leaf's values from leafBase_: only the moved tokens (bits as above; the leaf is the base's
  // position with them changed) move in the reach tables, and only the seats whose strength
  // they can change are scored again.
  Values EvaluateFromBase(const MatchState& state, std::uint16_t moved);
  float Strength(const MatchState& state, int seat) const;
  // Each seat's standing from the seats' strengths.
  static Values Standing(const MatchState& state, const std::array<float, kMaxSeats>& strength);

  const Board* board_;
  int depth_;
  std::uint64_t nodes_ = 0;
  VariantTables tables_;
  // All zero between evaluations, or the reach of leafBase_'s position while it is set.
  Reach reach_{};
  std::array<std::uint8_t, kMaxCells + 1> reachOfAll_{};  // the seats' reach summed, the same
  LeafBase leafBase_;
};

}  // namespace game::rules
