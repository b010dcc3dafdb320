/*
 * Maps random draws onto small ranges by rejection and builds the match's rolls on that. The
 * constructors, the rolls and each new six limit consume one stream, so their order decides every
 * later number.
 */
#include "game/rules/Die.h"

namespace game::rules {

int Generator::Below(int bound) {
  // Rejection keeps every value equally likely.
  const auto n = static_cast<std::uint32_t>(bound);
  const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;
  std::uint32_t draw = 0;
  do {
    draw = static_cast<std::uint32_t>(engine_());
  } while (draw >= limit);
  return static_cast<int>(draw % n);
}

void SeededDieBytes::Refill() {
  for (std::size_t w = 0; w < block_.size(); w += 4) {
    const std::uint32_t word = engine_();
    for (std::size_t b = 0; b < 4; ++b) block_[w + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  used_ = 0;
}

Die::Die(std::unique_ptr<DieBytes> bytes) : bytes_(std::move(bytes)) {
  sixLimit_ = DrawSixLimit();
}

Die::Die(std::uint32_t seed) : seeded_(std::in_place, seed) {
  sixLimit_ = DrawSixLimit();
}

int Die::Below(int n) {
  // For n = 6 the limit is 252: bytes 252 to 255 are redrawn.
  const int limit = 256 - 256 % n;
  int b = 0;
  do {
    b = NextByte();
  } while (b >= limit);
  return b % n;
}

int Die::Roll() {
  const int drawn = 1 + Below(6);
  dryStreak_ = static_cast<int>(drawn != 6) * (dryStreak_ + 1);  // without a branch
  // With a limit of 7, the seventh roll in a row without a six returns 6.
  if (dryStreak_ == sixLimit_) {
    dryStreak_ = 0;
    sixLimit_ = DrawSixLimit();
    return 6;
  }
  return drawn;
}

}  // namespace game::rules
