#include "game/rules/EasyPlayer.h"

#include <cstdint>

namespace game::rules {

namespace {
// The scorer looks at cell numbers from five below to six above the token's own.
constexpr int kBehind = 5;
constexpr int kAhead = 6;

// The last cells of every opposing token (of any other seat, placed or not, wherever it is),
// gathered once per choice; a number outside the board's range stands for no cell.
class Opponents {
 public:
  Opponents(const MatchState& state, int seat) {
    std::size_t n = 0;
    for (int s = 0; s < kMaxSeats; ++s) {
      if (s == seat) continue;
      for (const TokenState& t : state.tokens[s]) {
        const bool counts = s < state.seatCount && t.lastCell >= 0 && t.lastCell < kMaxCellNumber;
        cells_[n++] = counts ? t.lastCell : kNone;
      }
    }
  }
  // Bit kBehind + i for each i in -kBehind..kAhead such that an opponent stands on cell c + i.
  // Branch-free over every entry: the choice runs on every roll.
  std::uint32_t Near(int c) const {
    std::uint32_t near = 0;
    for (const int cell : cells_) {
      const auto offset = static_cast<std::uint32_t>(cell - c + kBehind);
      near |= static_cast<std::uint32_t>(offset <= kBehind + kAhead) << (offset & 31u);
    }
    return near;
  }

 private:
  static constexpr int kNone = -(1 << 30);  // far from any int16 cell number
  std::array<int, (kMaxSeats - 1) * kTokensPerSeat> cells_{};
};

bool Has(std::uint32_t near, int offset) {
  return (near >> (kBehind + offset) & 1u) != 0;
}

// Scores a token where it stands for the pending roll; a score no rule sets keeps its value.
void Evaluate(const MatchState& state, const Board& board, const Opponents& opponents,
              const TokenState& own, EasyPlayer::Score& score) {
  const int c = own.lastCell;
  const int d = state.pending;
  const int m = own.moveTo;
  const std::uint32_t near = opponents.Near(c);
  if (Has(near, d)) {
    score.advantage = 1.0f;  // a capture may be made
    return;
  }
  if (m + d == kFinished - 1) {
    score.risk = 0.0f;
    score.advantage = 0.75f;
    return;
  }
  for (int i = 1; i <= kBehind; ++i) {
    if (Has(near, i)) {
      score.risk = static_cast<float>(i) / 10.0f;
      score.advantage = 0.25f;
      return;
    }
    if (Has(near, -i)) {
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
