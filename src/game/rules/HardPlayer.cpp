#include "game/rules/HardPlayer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace game::rules {

namespace {

constexpr int kLastTrackMoveTo = 51;  // points 0 to 50 are on the shared track
constexpr int kHomeColumnMoveTo = 52;
static_assert(kLastTrackMoveTo + 6 <= kFinished);
constexpr float kPlacedFirst = 10000.0f;
constexpr float kPerPlace = 3000.0f;  // far above any difference of play between seats

// What a position is worth to a seat, by variant.
struct Weights {
  float out;         // a token on its path rather than in the yard
  float step;        // per point walked
  float home;        // in its own home column (out of every opponent's reach)
  float done;        // finished
  float loss;        // share of a token's worth lost per 1/6 chance that a roll sends it back
  float kickLoss;    // OneKickedLudo: per 1/6 chance that an opponent captures (and wins)
  float kickChance;  // OneKickedLudo: per 1/6 chance of capturing on the next roll
};

constexpr Weights WeightsOf(Variant variant) {
  switch (variant) {
    case Variant::OneKickedLudo:
      return {2.0f, 0.2f, 10.0f, 10.0f, 0.0f, 3000.0f, 600.0f};
    case Variant::AntiLudo:
      return {8.0f, 1.0f, 6.0f, 8.0f, 0.8f, 0.0f, 0.0f};
    case Variant::AtomicLudo:
    case Variant::NormalLudo:
      break;
  }
  return {8.0f, 1.0f, 6.0f, 8.0f, 0.8f, 0.0f, 0.0f};
}

}  // namespace

float HardPlayer::Strength(const MatchState& state, int seat, const VariantRule& rule) const {
  if (state.Placed(seat)) {
    for (int p = 0; p < state.placeCount; ++p) {
      if (state.places[p] == seat) return kPlacedFirst - kPerPlace * static_cast<float>(p);
    }
  }
  const Board& board = *board_;
  const Reach& reach = reach_;
  const Weights w = WeightsOf(state.variant);
  const int colourValue = state.colour[seat];
  float total = 0.0f;
  for (const TokenState& token : state.tokens[seat]) {
    const int m = token.moveTo;
    if (m == 0) continue;
    float worth = w.out + w.step * static_cast<float>(m);
    if (m >= kHomeColumnMoveTo) worth += w.home;
    if (m == kFinished) worth += w.done;
    if (m <= kLastTrackMoveTo) {
      const int cell = board.PathCell(colourValue, m - 1);
      const bool safe = board.Safe(cell);
      if (rule.Exposed(safe)) {
        // The other seats' reach: a placed seat reaches nothing, and this one is not placed.
        const int hits = reachOfAll_[cell] - reach[seat][cell];
        // Out of every roll's reach nothing is lost: the same values as subtracting nothing.
        if (hits > 0) {
          const float danger = static_cast<float>(std::min(hits, 6)) / 6.0f;
          worth -= w.loss * danger * worth;
          total -= w.kickLoss * danger;
        }
      }
    }
    total += worth;
  }
  if (w.kickChance > 0.0f) {
    int capturable = 0;
    // Opponent tokens on normal cells within reach of this seat's next roll.
    for (int s = 0; s < state.seatCount; ++s) {
      if (s == seat || state.Placed(s)) continue;
      for (const TokenState& other : state.tokens[s]) {
        if (other.moveTo == 0 || other.moveTo > kLastTrackMoveTo) continue;
        const int cell = board.PathCell(state.colour[s], other.moveTo - 1);
        if (!board.Safe(cell)) capturable += reach[seat][cell];
      }
    }
    total += w.kickChance * static_cast<float>(std::min(capturable, 6)) / 6.0f;
  }
  return total;
}

void HardPlayer::MarkReach(const MatchState& state, bool on) {
  const Board& board = *board_;
  for (int s = 0; s < state.seatCount; ++s) {
    if (state.Placed(s)) continue;
    const int colourValue = state.colour[s];
    for (const TokenState& token : state.tokens[s]) {
      if (token.moveTo == 0 || token.moveTo > kLastTrackMoveTo) continue;
      // Every number from the shared track stays on the path (static_assert above).
      for (int d = 1; d <= 6; ++d) {
        const int cell = board.CellAtMove(colourValue, token.moveTo + d);
        std::uint8_t& hits = reach_[s][cell];
        std::uint8_t& allHits = reachOfAll_[cell];
        hits = on ? static_cast<std::uint8_t>(hits + 1) : 0;
        allHits = on ? static_cast<std::uint8_t>(allHits + 1) : 0;
      }
    }
  }
}

HardPlayer::Values HardPlayer::Evaluate(const MatchState& state) {
  const VariantRule& rule = RuleOf(state.variant);
  MarkReach(state, true);
  std::array<float, kMaxSeats> strength{};
  for (int s = 0; s < state.seatCount; ++s) strength[s] = Strength(state, s, rule);
  MarkReach(state, false);
  Values values{};
  for (int s = 0; s < state.seatCount; ++s) {
    float strongest = -std::numeric_limits<float>::infinity();
    for (int o = 0; o < state.seatCount; ++o) {
      if (o != s) strongest = std::max(strongest, strength[o]);
    }
    values[s] = strongest == -std::numeric_limits<float>::infinity() ? strength[s]
                                                                     : strength[s] - strongest;
  }
  return values;
}

HardPlayer::Values HardPlayer::AfterRoll(const MatchState& state, int depth) {
  if (state.Over() || depth == 0) return Evaluate(state);
  Values sum{};
  // A roll no token plays changes only the chance, the six streak and the pending roll: numbers
  // that leave them the same lead to the same position, looked at once.
  struct Unplayed {
    std::uint8_t current;
    std::uint8_t sixStreak;
    std::uint8_t pending;
    bool extraChance;
    Values value;
  };
  std::optional<Unplayed> unplayed;
  for (int d = 1; d <= 6; ++d) {
    MatchState next = state;
    ++nodes_;
    Values v{};
    if (next.Roll(d) == RollOutcome::Choose) {
      v = BestAction(next, depth - 1, nullptr);
    } else if (unplayed && unplayed->current == next.current &&
               unplayed->sixStreak == next.sixStreak && unplayed->pending == next.pending &&
               unplayed->extraChance == next.extraChance) {
      v = unplayed->value;
    } else {
      v = AfterRoll(next, depth - 1);
      unplayed = Unplayed{next.current, next.sixStreak, next.pending, next.extraChance, v};
    }
    for (int s = 0; s < kMaxSeats; ++s) sum[s] += v[s];
  }
  for (float& v : sum) v /= 6.0f;
  return sum;
}

HardPlayer::Values HardPlayer::BestAction(const MatchState& state, int depth, int* chosen) {
  const std::uint8_t legal = state.LegalActions();
  const int mover = state.current;
  const auto& own = state.tokens[mover];
  Values best{};
  float bestValue = -std::numeric_limits<float>::infinity();
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if ((legal >> k & 1) == 0) continue;
    bool repeat = false;  // a token in the same place gives the same position
    for (int e = 0; e < k && !repeat; ++e) {
      repeat =
          (legal >> e & 1) != 0 && own[e].moveTo == own[k].moveTo && own[e].fresh == own[k].fresh;
    }
    if (repeat) continue;
    MatchState next = state;
    next.Apply(*board_, k);
    ++nodes_;
    const Values v = AfterRoll(next, depth);
    if (v[mover] > bestValue) {
      bestValue = v[mover];
      best = v;
      if (chosen != nullptr) *chosen = k;
    }
  }
  return best;
}

int HardPlayer::Choose(const MatchState& state) {
  nodes_ = 0;
  const std::uint8_t legal = state.LegalActions();
  if (std::has_single_bit(legal)) return std::countr_zero(legal);
  int chosen = legal != 0 ? std::countr_zero(legal) : -1;
  BestAction(state, depth_, &chosen);
  return chosen;
}

}  // namespace game::rules
