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
    // A yard token on a six, a token on its path that stays within it (the pending roll is at
    // least 1, so it has not finished); without branches, as it runs on every roll.
    const int at = own[k].moveTo;
    const bool usable = ((at == 0) & (pending == kSix)) | ((at != 0) & (at + pending <= kFinished));
    legal = static_cast<std::uint8_t>(legal | static_cast<int>(usable) << k);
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
    for (const TokenState& t : tokens[seat]) allHome &= t.moveTo == kFinished;  // no branch
    if (allHome) Place(seat);
  }
  result.placed = static_cast<std::uint8_t>(placedMask & ~placedBefore);
  return result;
}

MatchState::Opposing MatchState::OpposingTokens(const Board& board) const {
  Opposing opposing;
  for (int s = 0; s < kMaxSeats; ++s) {
    const bool meets = s < seatCount && s != current && !Placed(s);
    if (meets) opposing.colours = static_cast<std::uint8_t>(opposing.colours | 1 << colour[s]);
    std::uint64_t seatCells = 0;
    for (int j = 0; j < kTokensPerSeat; ++j) {
      const std::uint64_t cell = meets ? board.CellAtMove(colour[s], tokens[s][j].moveTo) : kNoCell;
      seatCells |= cell << (j * 8);
    }
    opposing.cells[static_cast<std::size_t>(s / 2)] |= seatCells << (s % 2 * 32);
  }
  return opposing;
}

std::uint16_t MatchState::TokensOn(const Opposing& opposing, int cell) {
  // Per word: the bytes equal to the cell become zero; their top bits are then gathered into
  // one byte (bit k from byte k).
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  constexpr std::uint64_t kGather = 0x0102040810204080u;
  std::uint16_t on = 0;
  for (std::size_t w = 0; w < opposing.cells.size(); ++w) {
    const std::uint64_t x = opposing.cells[w] ^ kOnes * static_cast<std::uint64_t>(cell);
    const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // 0x80 in each zero byte
    on = static_cast<std::uint16_t>(on | ((zero >> 7) * kGather >> 56) << (w * 8));
  }
  return on;
}

void MatchState::ResolveCaptures(const Board& board, ActionResult& result) {
  const VariantRule& rule = RuleOf(variant);
  const int seat = current;
  const int colourValue = colour[seat];
  // The colours met, without branches: the seats but the one that plays and the placed ones.
  const unsigned seatsMet = ((1u << seatCount) - 1u) & ~(1u << seat) & ~unsigned{placedMask};
  unsigned otherColours = 0;
  for (int s = 0; s < kMaxSeats; ++s) otherColours |= (seatsMet >> s & 1u) << colour[s];
  // The seat's tokens whose landing does something on a cell another colour can stand on.
  std::array<std::uint8_t, kTokensPerSeat> cells{};
  std::uint8_t candidates = 0;
  for (int k = 0; k < kTokensPerSeat; ++k) {
    const int cell = board.CellAtMove(colourValue, tokens[seat][k].moveTo);
    cells[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(cell);
    if (cell != kNoCell && (board.PathColours(cell) & otherColours) != 0 &&
        rule.LandingOn(board.Safe(cell)) != Landing::Nothing) {
      candidates = static_cast<std::uint8_t>(candidates | 1 << k);
    }
  }
  if (candidates == 0) return;
  const Opposing opposing = OpposingTokens(board);
  std::uint16_t captured = 0;
  bool endsSeat = false;
  for (int k = 0; k < kTokensPerSeat; ++k) {
    if ((candidates >> k & 1) == 0) continue;
    const int cell = cells[static_cast<std::size_t>(k)];
    const std::uint16_t metBits = TokensOn(opposing, cell);
    if (metBits == 0) continue;
    if (rule.captureEndsSeat) endsSeat = true;
    const Landing landing = rule.LandingOn(board.Safe(cell));
    if (landing == Landing::SendOtherHome) {
      captured = static_cast<std::uint16_t>(captured | metBits);
    } else if (landing == Landing::SendOwnHome) {
      captured = static_cast<std::uint16_t>(captured | 1 << Bit(seat, k));
    } else if (landing == Landing::Blast) {
      captured = static_cast<std::uint16_t>(captured | Blast(board, opposing, cell));
      result.blasts[static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(std::popcount(metBits));
    }
  }
  if (endsSeat) Place(seat);
  for (std::uint16_t left = captured; left != 0;
       left = static_cast<std::uint16_t>(left & (left - 1))) {
    const int b = std::countr_zero(left);
    tokens[b / kTokensPerSeat][b % kTokensPerSeat].moveTo = 0;
  }
  if (captured != 0 && !endsSeat) extraChance = true;
  result.captured = captured;
  result.captureEndsSeat = endsSeat;
}

std::uint16_t MatchState::Blast(const Board& board, const Opposing& opposing, int cell) const {
  // The explosion reaches every other colour's token near the cell that has not finished and
  // does not stand on a safe point.
  const CellSet& reach = board.Blast(cell);
  std::uint16_t hit = 0;
  const auto onPath = static_cast<std::uint16_t>(~TokensOn(opposing, kNoCell));
  for (std::uint16_t left = onPath; left != 0;
       left = static_cast<std::uint16_t>(left & (left - 1))) {
    const int b = std::countr_zero(left);
    const auto near =
        static_cast<int>(opposing.cells[static_cast<std::size_t>(b / 8)] >> (b % 8 * 8) & 0xFFu);
    // One bitwise test, without branches: who is near differs from blast to blast.
    const int hits =
        static_cast<int>(tokens[b / kTokensPerSeat][b % kTokensPerSeat].moveTo != kFinished) &
        static_cast<int>(reach[near]) & static_cast<int>(!board.Safe(near));
    hit = static_cast<std::uint16_t>(hit | hits << b);
  }
  return hit;
}

}  // namespace game::rules
