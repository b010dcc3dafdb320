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

void HardPlayer::UseVariant(Variant variant) {
  if (tables_.built && tables_.variant == variant) return;
  const Board& board = *board_;
  const VariantRule& rule = RuleOf(variant);
  const Weights w = WeightsOf(variant);
  tables_.variant = variant;
  tables_.built = true;
  for (int m = 0; m <= kFinished; ++m) {
    float worth = w.out + w.step * static_cast<float>(m);
    if (m >= kHomeColumnMoveTo) worth += w.home;
    if (m == kFinished) worth += w.done;
    tables_.worth[static_cast<std::size_t>(m)] = worth;
  }
  for (int colourValue = 0; colourValue < kColours; ++colourValue) {
    for (int m = 0; m <= kFinished; ++m) {
      int exposed = kOutOfReach;
      int plain = kOutOfReach;
      if (colourValue != 0 && m != 0 && m <= kLastTrackMoveTo) {
        const int cell = board.CellAtMove(colourValue, m);
        if (rule.Exposed(board.Safe(cell))) exposed = cell;
        if (!board.Safe(cell)) plain = cell;
      }
      tables_.exposed[static_cast<std::size_t>(colourValue)][static_cast<std::size_t>(m)] =
          static_cast<std::uint8_t>(exposed);
      tables_.plain[static_cast<std::size_t>(colourValue)][static_cast<std::size_t>(m)] =
          static_cast<std::uint8_t>(plain);
    }
  }
}

float HardPlayer::Strength(const MatchState& state, int seat) const {
  if (state.Placed(seat)) {
    for (int p = 0; p < state.placeCount; ++p) {
      if (state.places[p] == seat) return kPlacedFirst - kPerPlace * static_cast<float>(p);
    }
  }
  const Reach& reach = reach_;
  const Weights w = WeightsOf(state.variant);
  const auto& exposed = tables_.exposed[state.colour[seat]];
  float total = 0.0f;
  for (const TokenState& token : state.tokens[seat]) {
    const int m = token.moveTo;
    if (m == 0) continue;
    float worth = tables_.worth[m];
    // The other seats' reach: a placed seat reaches nothing, and this one is not placed.
    const int cell = exposed[m];
    const int hits = reachOfAll_[cell] - reach[seat][cell];
    // Out of every roll's reach nothing is lost: the same values as subtracting nothing.
    if (hits > 0) {
      const float danger = static_cast<float>(std::min(hits, 6)) / 6.0f;
      worth -= w.loss * danger * worth;
      total -= w.kickLoss * danger;
    }
    total += worth;
  }
  if (w.kickChance > 0.0f) {
    int capturable = 0;
    // Opponent tokens on normal cells within reach of this seat's next roll.
    for (int s = 0; s < state.seatCount; ++s) {
      if (s == seat || state.Placed(s)) continue;
      const auto& plain = tables_.plain[state.colour[s]];
      for (const TokenState& other : state.tokens[s])
        capturable += reach[seat][plain[other.moveTo]];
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

void HardPlayer::MarkTokenReach(int colourValue, int seat, int moveTo, int step) {
  if (moveTo == 0 || moveTo > kLastTrackMoveTo) return;
  for (int d = 1; d <= 6; ++d) {
    const int cell = board_->CellAtMove(colourValue, moveTo + d);
    reach_[seat][cell] = static_cast<std::uint8_t>(reach_[seat][cell] + step);
    reachOfAll_[cell] = static_cast<std::uint8_t>(reachOfAll_[cell] + step);
  }
}

HardPlayer::Values HardPlayer::Standing(const MatchState& state,
                                        const std::array<float, kMaxSeats>& strength) {
  // The strongest other seat of every seat is the strongest of all, or for that one the second
  // (strengths are finite and never -0, so the largest value is the same however it is found).
  constexpr float kNone = -std::numeric_limits<float>::infinity();
  float first = kNone;
  float second = kNone;
  int firstSeat = -1;
  for (int s = 0; s < state.seatCount; ++s) {
    if (strength[s] > first) {
      second = first;
      first = strength[s];
      firstSeat = s;
    } else if (strength[s] > second) {
      second = strength[s];
    }
  }
  Values values{};
  for (int s = 0; s < state.seatCount; ++s) {
    const float strongest = s == firstSeat ? second : first;
    values[s] = strongest == kNone ? strength[s] : strength[s] - strongest;
  }
  return values;
}

HardPlayer::Values HardPlayer::Evaluate(const MatchState& state) {
  UseVariant(state.variant);
  MarkReach(state, true);
  std::array<float, kMaxSeats> strength{};
  for (int s = 0; s < state.seatCount; ++s) strength[s] = Strength(state, s);
  MarkReach(state, false);
  return Standing(state, strength);
}

void HardPlayer::SetLeafBase(const MatchState& state) {
  MarkReach(state, true);
  for (int s = 0; s < state.seatCount; ++s) {
    leafBase_.strength[s] = Strength(state, s);
    const auto& exposed = tables_.exposed[state.colour[s]];
    for (int t = 0; t < kTokensPerSeat; ++t) {
      leafBase_.reachOnToken[s][t] = reachOfAll_[exposed[state.tokens[s][t].moveTo]];
    }
  }
  leafBase_.state = &state;
}

HardPlayer::Values HardPlayer::EvaluateFromBase(const MatchState& state, std::uint16_t moved) {
  const MatchState& base = *leafBase_.state;
  // A token's reach counts while its seat is not placed, as in MarkReach.
  struct Change {
    std::uint8_t seat;
    std::uint8_t from;
    std::uint8_t to;
  };
  std::array<Change, kMaxSeats * kTokensPerSeat> changes;
  int changeCount = 0;
  std::uint8_t changedSeats = 0;  // bit per seat whose tokens or place differ from the base's
  for (std::uint16_t left = moved; left != 0;
       left = static_cast<std::uint16_t>(left & (left - 1))) {
    const int b = std::countr_zero(left);
    const int s = b / kTokensPerSeat;
    const int t = b % kTokensPerSeat;
    changedSeats = static_cast<std::uint8_t>(changedSeats | 1 << s);
    const int from = base.Placed(s) ? 0 : base.tokens[s][t].moveTo;
    const int to = state.Placed(s) ? 0 : state.tokens[s][t].moveTo;
    if (from == to) continue;
    MarkTokenReach(state.colour[s], s, from, -1);
    MarkTokenReach(state.colour[s], s, to, 1);
    changes[static_cast<std::size_t>(changeCount++)] = {static_cast<std::uint8_t>(s),
                                                        static_cast<std::uint8_t>(from),
                                                        static_cast<std::uint8_t>(to)};
  }
  if (changedSeats == 0) return Standing(state, leafBase_.strength);
  const bool countsCaptures = WeightsOf(state.variant).kickChance > 0.0f;
  std::array<float, kMaxSeats> strength{};
  for (int s = 0; s < state.seatCount; ++s) {
    // A seat's strength reads its own tokens and place, the others' reach where its tokens can
    // be sent home and, where chances to capture count, the others' tokens against its reach.
    const auto others = static_cast<std::uint8_t>(changedSeats & ~(1 << s));
    bool again = (changedSeats >> s & 1) != 0 || (countsCaptures && others != 0);
    if (!again && !state.Placed(s)) {
      const auto& exposed = tables_.exposed[state.colour[s]];
      for (int t = 0; t < kTokensPerSeat; ++t) {
        again = again ||
                reachOfAll_[exposed[state.tokens[s][t].moveTo]] != leafBase_.reachOnToken[s][t];
      }
    }
    strength[s] = again ? Strength(state, s) : leafBase_.strength[s];
  }
  for (int c = changeCount - 1; c >= 0; --c) {
    const Change& change = changes[static_cast<std::size_t>(c)];
    const int colourValue = state.colour[change.seat];
    MarkTokenReach(colourValue, change.seat, change.to, -1);
    MarkTokenReach(colourValue, change.seat, change.from, 1);
  }
  return Standing(state, strength);
}

HardPlayer::Values HardPlayer::AfterRoll(const MatchState& state, int depth, std::uint16_t moved) {
  if (state.Over() || depth == 0) {
    return leafBase_.state != nullptr ? EvaluateFromBase(state, moved) : Evaluate(state);
  }
  // One roll from the end every position below is a leaf: they start from this one's tables.
  const bool leavesBelow = depth == 1;
  if (leavesBelow) SetLeafBase(state);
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
      v = AfterRoll(next, depth - 1, 0);
      unplayed = Unplayed{next.current, next.sixStreak, next.pending, next.extraChance, v};
    }
    for (int s = 0; s < kMaxSeats; ++s) sum[s] += v[s];
  }
  if (leavesBelow) {
    leafBase_.state = nullptr;
    MarkReach(state, false);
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
    const ActionResult result = next.Apply(*board_, k);
    ++nodes_;
    // The tokens the action can have changed: the one it moved, those it sent home and every
    // token of a seat it placed (a placed seat reaches nothing).
    auto moved = static_cast<std::uint16_t>(1 << (mover * kTokensPerSeat + k) | result.captured);
    for (unsigned placed = result.placed; placed != 0; placed &= placed - 1) {
      moved |= static_cast<std::uint16_t>(0xF << (std::countr_zero(placed) * kTokensPerSeat));
    }
    const Values v = AfterRoll(next, depth, moved);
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
  UseVariant(state.variant);
  const std::uint8_t legal = state.LegalActions();
  if (std::has_single_bit(legal)) return std::countr_zero(legal);
  int chosen = legal != 0 ? std::countr_zero(legal) : -1;
  BestAction(state, depth_, &chosen);
  return chosen;
}

}  // namespace game::rules
