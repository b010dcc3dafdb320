#pragma once

// Random numbers for matches played on the rules alone, with our own range mapping over
// mt19937 so a seed gives the same numbers on every platform; and the match's die.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/rules/DieBytes.h"
#include "game/rules/Mt19937.h"

namespace game::rules {

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : engine_(seed) {}
  // A uniform integer from 0 to bound - 1 (bound >= 1).
  int Below(int bound);

 private:
  Mt19937 engine_;
};

// The match's die, drawing from its own byte stream by this rule:
// - Below(n) (1 <= n <= 256) takes the next byte b, skips it while b >= 256 - 256 % n, and
//   returns b % n, so every value is equally likely;
// - the six limit is 7 + Below(2), drawn when the die is made and again after every forced six;
// - a roll is r = 1 + Below(6); the dry streak becomes 0 on a six and grows by one otherwise;
//   when it reaches the limit the roll is a six (the forced six), the streak becomes 0 and a new
//   limit is drawn.
class Die {
 public:
  explicit Die(std::unique_ptr<DieBytes> bytes);
  // A die on the seeded stream, for matches that a number must reproduce.
  static Die Seeded(std::uint32_t seed) { return Die(seed); }

  int Roll();

 private:
  // The seeded stream is built in place: its generator's state is a few kilobytes.
  explicit Die(std::uint32_t seed);
  int Below(int n);
  int DrawSixLimit() { return 7 + Below(2); }
  // The seeded stream is called directly, by far the most rolls are drawn from it (the
  // simulator's); any other through its interface.
  std::uint8_t NextByte() { return seeded_ ? seeded_->Next() : bytes_->Next(); }

  std::optional<SeededDieBytes> seeded_;
  std::unique_ptr<DieBytes> bytes_;
  int dryStreak_ = 0;
  int sixLimit_ = 7;
};

}  // namespace game::rules
