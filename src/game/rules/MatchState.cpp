#include "game/rules/MatchState.h"

#include <bit>

namespace game::rules {

namespace {
constexpr int kSix = 6;

int Bit(int seat, int token) {
  return seat * kTokensPerSeat + token;
}
}  // namespace

MatchState MatchState::Start(Variant variant, std::span<const std::uint8_t> colours) {
  MatchState state;
  state.variant = variant;
  state.seatCount = static_cast<std::uint8_t>(std::min<std::size_t>(colours.size(), kMaxSeats));
  for (int s = 0; s < state.seatCount; ++s) state.colour[s] = colours[static_cast<std::size_t>(s)];
  return state;
}

int MatchState::SeatOf(int colourValue) const {
  for (int s = 0; s < seatCount; ++s) {
    if (colour[s] == colourValue) return s;
  }
  return -1;
}

void MatchState::PassChance() {
  for (int step = 1; step <= seatCount; ++step) {
    const int next = (current + step) % seatCount;
    if (!Placed(next)) {
      current = static_cast<std::uint8_t>(next);
      return;
    }
  }
}

void MatchState::Place(int seat) {
  if (Placed(seat)) return;
  placedMask = static_cast<std::uint8_t>(placedMask | 1 << seat);
  places[placeCount++] = static_cast<std::uint8_t>(seat);
  if (seat == current) {
    // The seat leaves the turn order; the chance goes to the seat after it.
    extraChance = false;
    PassChance();
  }
  if (placeCount == seatCount - 1) {
    for (int s = 0; s < seatCount; ++s) {
      if (!Placed(s)) {
        placedMask = static_cast<std::uint8_t>(placedMask | 1 << s);
        places[placeCount++] = static_cast<std::uint8_t>(s);
      }
    }
  }
}

RollOutcome MatchState::Roll(int number) {
  if (number == kSix) {
    ++sixStreak;
    extraChance = true;
  } else {
    extraChance = false;
    sixStreak = 0;
  }
  if (sixStreak >= kSixesVoid) {
    sixStreak = 0;
    extraChance = false;
    PassChance();
    return RollOutcome::Void;
  }
  pending = static_cast<std::uint8_t>(number);
  if (LegalActions() != 0) return RollOutcome::Choose;
  // Nothing can use it: all four on the path and blocked, or no six for the yard. The six
  // streak stands; only a void six or another number ends it.
  pending = 0;
  extraChance = false;
  PassChance();
  return RollOutcome::Pass;
}

std::uint8_t MatchState::LegalActions() const {
  if (pending == 0) return 0;
  std::uint8_t legal = 0;
  const auto& own = tokens[current];
  for (int k = 0; k < kTokensPerSeat; ++k) {
    const int at = own[k].moveTo;
    const bool usable = at == 0 ? pending == kSix : at < kFinished && at + pending <= kFinished;
    if (usable) legal = static_cast<std::uint8_t>(legal | 1 << k);
  }
  return legal;
}

ActionResult MatchState::Apply(const Board& board, int token) {
  ActionResult result;
  const int seat = current;
  const int colourValue = colour[seat];
  TokenState& moving = tokens[seat][token];
  const int number = pending;
  pending = 0;
  const std::uint8_t placedBefore = placedMask;
  if (moving.moveTo == 0) {
    // A yard exit: the token lands on its start cell and the six's extra roll stands. Only a
    // token's first exit of the match ends with the captures being resolved.
    moving.moveTo = 1;
    moving.lastCell = static_cast<std::int16_t>(board.Number(board.PathCell(colourValue, 0)));
    if (moving.fresh) {
      moving.fresh = false;
      ResolveCaptures(board, result);
    }
  } else {
    moving.moveTo = static_cast<std::uint8_t>(moving.moveTo + number);
    moving.lastCell =
        static_cast<std::int16_t>(board.Number(board.PathCell(colourValue, moving.moveTo - 1)));
    if (moving.moveTo == kFinished) {
      result.finished = true;
      extraChance = true;
    }
    const bool rollsAgain = extraChance;
    ResolveCaptures(board, result);
    const bool placedMeanwhile = placedMask != placedBefore;
    if (!rollsAgain && result.captured == 0 && !placedMeanwhile) PassChance();
  }
  if (!Placed(seat)) {
    bool allHome = true;
    for (const TokenState& t : tokens[seat]) allHome = allHome && t.moveTo == kFinished;
    if (allHome) Place(seat);
  }
  result.placed = static_cast<std::uint8_t>(placedMask & ~placedBefore);
  return result;
}

MatchState::Opposing MatchState::OpposingTokens(const Board& board) const {
  Opposing opposing;
  for (int s = 0; s < seatCount; ++s) {
    if (s == current || Placed(s)) continue;
    for (int j = 0; j < kTokensPerSeat; ++j) {
      const int at = tokens[s][j].moveTo;
      if (at == 0) continue;
      const auto n = static_cast<std::size_t>(opposing.count++);
      opposing.cell[n] = static_cast<std::uint8_t>(board.PathCell(colour[s], at - 1));
      opposing.bit[n] = static_cast<std::uint8_t>(Bit(s, j));
      opposing.finished[n] = at == kFinished;
    }
  }
  return opposing;
}

void MatchState::ResolveCaptures(const Board& board, ActionResult& result) {
  const VariantRule& rule = RuleOf(variant);
  const int seat = current;
  const int colourValue = colour[seat];
  const Opposing opposing = OpposingTokens(board);
  std::uint16_t captured = 0;
  bool endsSeat = false;
  for (int k = 0; k < kTokensPerSeat && opposing.count > 0; ++k) {
    const int at = tokens[seat][k].moveTo;
    if (at == 0) continue;
    const int cell = board.PathCell(colourValue, at - 1);
    const Landing landing = rule.LandingOn(board.Safe(cell));
    if (landing == Landing::Nothing) continue;
    int met = 0;
    std::uint16_t metBits = 0;
    for (int n = 0; n < opposing.count; ++n) {
      if (opposing.cell[static_cast<std::size_t>(n)] != cell) continue;
      ++met;
      metBits =
          static_cast<std::uint16_t>(metBits | 1 << opposing.bit[static_cast<std::size_t>(n)]);
    }
    if (met == 0) continue;
    if (rule.captureEndsSeat) endsSeat = true;
    if (landing == Landing::SendOtherHome) {
      captured = static_cast<std::uint16_t>(captured | metBits);
    } else if (landing == Landing::SendOwnHome) {
      captured = static_cast<std::uint16_t>(captured | 1 << Bit(seat, k));
    } else if (landing == Landing::Blast) {
      captured = static_cast<std::uint16_t>(captured | Blast(board, opposing, cell));
      result.blasts[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(met);
    }
  }
  if (endsSeat) Place(seat);
  for (int b = 0; b < kMaxSeats * kTokensPerSeat; ++b) {
    if ((captured >> b & 1) != 0) tokens[b / kTokensPerSeat][b % kTokensPerSeat].moveTo = 0;
  }
  if (captured != 0 && !endsSeat) extraChance = true;
  result.captured = captured;
  result.captureEndsSeat = endsSeat;
}

std::uint16_t MatchState::Blast(const Board& board, const Opposing& opposing, int cell) {
  // The explosion reaches every other colour's token near the cell that has not finished and
  // does not stand on a safe point.
  const CellSet& reach = board.Blast(cell);
  std::uint16_t hit = 0;
  for (int n = 0; n < opposing.count; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const int near = opposing.cell[i];
    if (!opposing.finished[i] && reach[near] && !board.Safe(near)) {
      hit = static_cast<std::uint16_t>(hit | 1 << opposing.bit[i]);
    }
  }
  return hit;
}

}  // namespace game::rules
