/*
 * Maps raw engine output to fair ranges and limits runs without a six.
 */
#include "game/rules/Die.h"

namespace game::rules {

int Generator::Below(int bound) {
  // Rejection keeps every value equally likely.
  const auto n = static_cast<std::uint32_t>(bound);
  // Largest multiple of n available here: for 6 it is 4294967292, so the top four draws are
  // retried.
  const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;
  std::uint32_t draw = 0;
  do {
    draw = static_cast<std::uint32_t>(engine_());
  } while (draw >= limit);
  return static_cast<int>(draw % n);
}

Die::Die(std::uint32_t seed) : generator_(seed) {
  sixLimit_ = DrawSixLimit();
}

int Die::Roll() {
  const int drawn = 1 + generator_.Below(6);
  dryStreak_ = drawn == 6 ? 0 : dryStreak_ + 1;
  // At limit 7, the seventh non-six draw itself becomes a six.
  if (dryStreak_ == sixLimit_) {
    dryStreak_ = 0;
    sixLimit_ = DrawSixLimit();
    return 6;
  }
  return drawn;
}

}  // namespace game::rules
