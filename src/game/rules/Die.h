#pragma once

// Random numbers for matches played on the rules alone, with our own range mapping over
// mt19937 so a seed gives the same numbers on every platform.

#include <cstdint>
#include <random>

namespace game::rules {

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : engine_(seed) {}
  // A uniform integer from 0 to bound - 1 (bound >= 1).
  int Below(int bound);

 private:
  std::mt19937 engine_;
};

// The match's die: 1 to 6 equally likely, except that a six is forced after 7 or 8 settled rolls
// in a row without one (the limit is drawn at the start and again after every forced six).
class Die {
 public:
  explicit Die(std::uint32_t seed);
  int Roll();

 private:
  int DrawSixLimit() { return 7 + generator_.Below(2); }

  Generator generator_;
  int dryStreak_ = 0;
  int sixLimit_ = 7;
};

}  // namespace game::rules
