/*
 * Turns stream bytes into unbiased die rolls and forces a 6 when a run without one reaches the
 * drawn limit.
 */
#include "game/record/SealedDice.h"

namespace game::record {

int SealedRolls::Below(int n) {
  // For n = 6 the limit is 252: bytes 252 to 255 are drawn again, since keeping them would favour
  // the results 0 to 3.
  const int limit = 256 - 256 % n;
  for (;;) {
    const int b = bytes_.Next();
    if (b < limit) return b % n;
  }
}

int SealedRolls::Next() {
  const int drawn = 1 + Below(6);
  dryStreak_ = drawn == 6 ? 0 : dryStreak_ + 1;
  if (dryStreak_ == sixLimit_) {
    dryStreak_ = 0;
    sixLimit_ = DrawSixLimit();
    return 6;
  }
  return drawn;
}

}  // namespace game::record
