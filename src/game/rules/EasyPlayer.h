#pragma once

// The Easy computer level on the rules model: the match's own scorer, unchanged. Each token of
// the seat keeps a risk and an advantage from its last evaluation; a six brings out the first
// yard token; otherwise every token on the path is scored where it stands (from the cell numbers
// near it and the safe points) and the token with both the lowest risk and the highest
// advantage moves, the earlier token winning on equal scores.

#include <array>

#include "game/rules/MatchState.h"

namespace game::rules {

class EasyPlayer {
 public:
  struct Score {
    float risk = 0.0f;
    float advantage = 0.0f;
  };

  // The token of the current seat to use the pending roll with (the roll has legal actions).
  int Choose(const MatchState& state, const Board& board);
  const Score& ScoreOf(int seat, int token) const { return scores_[seat][token]; }
  // Puts back a remembered score (a match restored from its snapshot).
  void RestoreScore(int seat, int token, Score score) { scores_[seat][token] = score; }

 private:
  std::array<std::array<Score, kTokensPerSeat>, kMaxSeats> scores_{};
};

}  // namespace game::rules
