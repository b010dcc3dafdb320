#pragma once

// The 32-bit Mersenne Twister, word for word std::mt19937's output from the same seed, with each
// state word twisted when its output is drawn instead of all 624 on the first draw and every
// 624th after, and seeded only when a twist first reads it: a match reads a few dozen to a few
// hundred words of a fresh generator, and seeding and twisting the rest cost as much as its
// rolls' arithmetic.

#include <array>
#include <cstdint>

namespace game::rules {

class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed) {
    state_[0] = seed;
    while (seeded_ <= kShift) SeedNext();  // the first twist reads word 397
  }

  std::uint32_t operator()() {
    // The twist of word i reads word i + 397, seeded now on the first pass.
    if (seeded_ < kWords) SeedNext();
    // Word i's twist reads words i + 1 and i + 397 (around the end) as the block twist does at
    // that point: the later ones not yet twisted, the earlier ones already.
    const std::uint32_t next = index_ + 1 == kWords ? 0 : index_ + 1;
    const std::uint32_t far = index_ + kShift < kWords ? index_ + kShift : index_ + kShift - kWords;
    const std::uint32_t y = (state_[index_] & 0x80000000u) | (state_[next] & 0x7FFFFFFFu);
    std::uint32_t word = state_[far] ^ y >> 1 ^ ((y & 1u) != 0 ? 0x9908B0DFu : 0u);
    state_[index_] = word;
    index_ = next;
    word ^= word >> 11;
    word ^= word << 7 & 0x9D2C5680u;
    word ^= word << 15 & 0xEFC60000u;
    return word ^ word >> 18;
  }

 private:
  static constexpr std::uint32_t kWords = 624;
  static constexpr std::uint32_t kShift = 397;

  void SeedNext() {
    const std::uint32_t before = state_[seeded_ - 1];
    state_[seeded_] = 1812433253u * (before ^ before >> 30) + seeded_;
    ++seeded_;
  }

  std::array<std::uint32_t, kWords> state_{};
  std::uint32_t seeded_ = 1;  // words seeded so far, from the first
  std::uint32_t index_ = 0;
};

}  // namespace game::rules
