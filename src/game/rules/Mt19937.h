#pragma once

// The 32-bit Mersenne Twister, word for word std::mt19937's output from the same seed, with each
// state word twisted when its output is drawn instead of all 624 on the first draw and every
// 624th after: a match reads a few hundred words of a fresh generator, and twisting the rest
// cost as much as its rolls' arithmetic.

#include <array>
#include <cstdint>

namespace game::rules {

class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < kWords; ++i) {
      const std::uint32_t before = state_[i - 1];
      state_[i] = 1812433253u * (before ^ before >> 30) + i;
    }
  }

  std::uint32_t operator()() {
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
  std::array<std::uint32_t, kWords> state_{};
  std::uint32_t index_ = 0;
};

}  // namespace game::rules
