#include "game/rules/EasyPlayer.h"

#include <bitset>

namespace game::rules {

namespace {
// The last cells of every opposing token (of any other seat, placed or not, wherever it is).
class Opponents {
 public:
  Opponents(const MatchState& state, int seat) {
    for (int s = 0; s < state.seatCount; ++s) {
      if (s == seat) continue;
      for (const TokenState& t : state.tokens[s]) {
        if (t.lastCell >= 0 && t.lastCell < kMaxCellNumber) cells_[t.lastCell] = true;
      }
    }
  }
  bool At(int number) const { return number >= 0 && number < kMaxCellNumber && cells_[number]; }

 private:
  std::bitset<kMaxCellNumber> cells_;
};

// Scores a token where it stands for the pending roll; a score no rule sets keeps its value.
void Evaluate(const MatchState& state, const Board& board, const Opponents& opponents,
              const TokenState& own, EasyPlayer::Score& score) {
  const int c = own.lastCell;
  const int d = state.pending;
  const int m = own.moveTo;
  if (opponents.At(c + d)) {
    score.advantage = 1.0f;  // a capture may be made
    return;
  }
  if (m + d == kFinished - 1) {
    score.risk = 0.0f;
    score.advantage = 0.75f;
    return;
  }
  for (int i = 1; i <= 5; ++i) {
    if (opponents.At(c + i)) {
      score.risk = static_cast<float>(i) / 10.0f;
      score.advantage = 0.25f;
      return;
    }
    if (opponents.At(c - i)) {
      score.risk = 0.1f;
      score.advantage = 0.314f;
      return;
    }
  }
  if (board.HasSafePoints()) score.risk = board.SafeNumber(c) ? 0.1f : 0.25f;
}
}  // namespace

int EasyPlayer::Choose(const MatchState& state, const Board& board) {
  const int seat = state.current;
  const auto& own = state.tokens[seat];
  if (state.pending == 6) {
    for (int k = 0; k < kTokensPerSeat; ++k) {
      if (own[k].moveTo == 0) return k;
    }
  }
  const Opponents opponents(state, seat);
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if (own[k].moveTo != 0) Evaluate(state, board, opponents, own[k], scores_[seat][k]);
  }
  const std::uint8_t legal = state.LegalActions();
  std::array<int, kTokensPerSeat> order{};
  int count = 0;
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if ((legal >> k & 1) != 0) order[count++] = k;
  }
  // The match's sort pass: an entry moves behind a later one that is better on both scores.
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const Score& a = scores_[seat][order[i]];
      const Score& b = scores_[seat][order[j]];
      if (a.risk > b.risk && a.advantage < b.advantage) std::swap(order[i], order[j]);
    }
  }
  return count > 0 ? order[0] : -1;
}

}  // namespace game::rules
