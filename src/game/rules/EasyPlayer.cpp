#include "game/rules/EasyPlayer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace game::rules {

namespace {
// The scorer looks at cell numbers up to five below and above the token's own, and at the one
// the pending roll reaches.
constexpr int kBehind = 5;

// What an opponent near a token means for its score, as one number where the rule that decides
// is the smallest: 0 an opponent the pending roll reaches (a capture), 2i one i cells ahead, 2i
// + 1 one i cells behind (i from 1 to 5, ahead before behind at the same distance); 12 or more
// none of these.
constexpr int kCapture = 0;
constexpr int kFirstFar = 2 * kBehind + 2;

// Cell numbers as the scorer compares them, in 16 bits so that the compiler compares eight at
// once: the board's numbers, and no cell far from all of them, so that twice a difference never
// overflows.
using Number = std::int16_t;
constexpr Number kNoNumber = -4096;
Number ScorerNumber(int cell) {
  return static_cast<Number>(std::clamp(cell, -kFirstFar, kMaxCellNumber + kFirstFar));
}

// The last cells of every opposing token (of any other seat, placed or not, wherever it is),
// gathered once per choice, one entry per token of every seat; the seat that chooses and a
// number outside the board's range stand for no cell.
class Opponents {
 public:
  Opponents(const MatchState& state, int seat) {
    for (int s = 0; s < kMaxSeats; ++s) {
      for (int k = 0; k < kTokensPerSeat; ++k) {
        const int cell = state.tokens[s][k].lastCell;
        // One bitwise test, without branches.
        const bool counts = (s != seat) & (s < state.seatCount) &
                            (static_cast<unsigned>(cell) < static_cast<unsigned>(kMaxCellNumber));
        cells_[static_cast<std::size_t>(s * kTokensPerSeat + k)] =
            counts ? static_cast<Number>(cell) : kNoNumber;
      }
    }
  }
  // The deciding number above for a token on cell c and the pending roll d. Branch-free over
  // every entry, in vector registers: the choice runs on every roll.
  int Nearest(int c, int d) const {
    const Number own = ScorerNumber(c);
    const auto roll = static_cast<Number>(d);
    Number nearest = kFirstFar;
    for (const Number cell : cells_) {
      const auto ahead = static_cast<Number>(cell - own);
      const auto distance = std::max(ahead, static_cast<Number>(-ahead));
      // 2i ahead, 2i + 1 behind; the token's own cell is no neighbour.
      auto meaning = static_cast<Number>(distance + distance + (ahead < 0 ? 1 : 0) +
                                         (ahead == 0 ? kFirstFar : 0));
      meaning = ahead == roll ? static_cast<Number>(kCapture) : meaning;
      nearest = std::min(nearest, meaning);
    }
    return nearest;
  }

 private:
  std::array<Number, kMaxSeats * kTokensPerSeat> cells_{};
};

// What each deciding number, and the rules after it, do to a score: the risk and the advantage
// they set (0 where they set none), each with a mask of the bits kept from the score before
// (all of them where the rule sets none), so that a score is changed without branches.
struct Outcome {
  float risk = 0.0f;
  std::uint32_t keptRisk = ~0u;
  float advantage = 0.0f;
  std::uint32_t keptAdvantage = ~0u;
};
constexpr Outcome Sets(std::optional<float> risk, std::optional<float> advantage) {
  Outcome outcome;
  if (risk) {
    outcome.risk = *risk;
    outcome.keptRisk = 0u;
  }
  if (advantage) {
    outcome.advantage = *advantage;
    outcome.keptAdvantage = 0u;
  }
  return outcome;
}
constexpr int kFinishing = kFirstFar;  // the roll brings the token to its last point
constexpr int kOffSafePoint = kFirstFar + 1;
constexpr int kOnSafePoint = kFirstFar + 2;
constexpr int kNoRule = kFirstFar + 3;  // nothing near and no safe points, or a yard token
constexpr std::array<Outcome, kNoRule + 1> kOutcomes = [] {
  std::array<Outcome, kNoRule + 1> outcomes{};
  outcomes[kCapture] = Sets(std::nullopt, 1.0f);  // a capture may be made
  for (int i = 1; i <= kBehind; ++i) {
    outcomes[static_cast<std::size_t>(2 * i)] = Sets(static_cast<float>(i) / 10.0f, 0.25f);
    outcomes[static_cast<std::size_t>(2 * i + 1)] = Sets(0.1f, 0.314f);
  }
  outcomes[kFinishing] = Sets(0.0f, 0.75f);
  outcomes[kOffSafePoint] = Sets(0.25f, std::nullopt);
  outcomes[kOnSafePoint] = Sets(0.1f, std::nullopt);
  outcomes[kNoRule] = Sets(std::nullopt, std::nullopt);
  return outcomes;
}();

// The value's bits that the mask keeps, and the bits of the value set (0.0f has none).
float Changed(float value, float set, std::uint32_t kept) {
  std::uint32_t bits = 0;
  std::uint32_t setBits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::memcpy(&setBits, &set, sizeof setBits);
  bits = (bits & kept) | setBits;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Scores a token where it stands for the pending roll (a token on the board; a yard token keeps
// its score). Without branches: which rule decides changes from roll to roll.
void Evaluate(const MatchState& state, const Board& board, const Opponents& opponents,
              const TokenState& own, EasyPlayer::Score& score) {
  const int c = own.lastCell;
  const int d = state.pending;
  const int nearest = opponents.Nearest(c, d);
  const int offNeighbours =
      board.HasSafePoints() ? (board.SafeNumber(c) ? kOnSafePoint : kOffSafePoint) : kNoRule;
  int rule = nearest >= kFirstFar ? offNeighbours : nearest;
  const bool finishing = (nearest != kCapture) & (own.moveTo + d == kFinished - 1);
  rule = finishing ? kFinishing : rule;
  rule = own.moveTo == 0 ? kNoRule : rule;
  const Outcome& outcome = kOutcomes[static_cast<std::size_t>(rule)];
  score.risk = Changed(score.risk, outcome.risk, outcome.keptRisk);
  score.advantage = Changed(score.advantage, outcome.advantage, outcome.keptAdvantage);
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
  auto& scores = scores_[seat];
  const Opponents opponents(state, seat);
  for (int k = 0; k < kTokensPerSeat; ++k) Evaluate(state, board, opponents, own[k], scores[k]);
  // The match's sort pass over the usable tokens, of which only its first place is read: a
  // later token takes it when it is better on both scores.
  const std::uint8_t legal = state.LegalActions();
  if (legal == 0) return -1;
  int best = std::countr_zero(legal);
  for (int k = best + 1; k < kTokensPerSeat; ++k) {
    const Score& current = scores[best];
    const Score& next = scores[k];
    const int better = static_cast<int>(current.risk > next.risk) &
                       static_cast<int>(current.advantage < next.advantage) & (legal >> k);
    best = (better & 1) != 0 ? k : best;
  }
  return best;
}

}  // namespace game::rules
