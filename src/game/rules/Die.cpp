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

std::uint8_t SeededDieBytes::Next() {
  if (left_ == 0) {
    word_ = static_cast<std::uint32_t>(engine_());
    left_ = 4;
  }
  const auto byte = static_cast<std::uint8_t>(word_ & 0xFFu);
  word_ >>= 8;
  --left_;
  return byte;
}

Die::Die(std::unique_ptr<DieBytes> bytes) : bytes_(std::move(bytes)) {
  sixLimit_ = DrawSixLimit();
}

int Die::Below(int n) {
  const int limit = 256 - 256 % n;
  int b = 0;
  do {
    b = bytes_->Next();
  } while (b >= limit);
  return b % n;
}

int Die::Roll() {
  const int drawn = 1 + Below(6);
  dryStreak_ = drawn == 6 ? 0 : dryStreak_ + 1;
  if (dryStreak_ == sixLimit_) {
    dryStreak_ = 0;
    sixLimit_ = DrawSixLimit();
    return 6;
  }
  return drawn;
}

}  // namespace game::rules
