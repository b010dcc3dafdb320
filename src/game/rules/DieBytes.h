#pragma once

// Where the die's randomness comes from: a stream of bytes. The sealed stream of a match (keyed
// hashes of a secret seed, in the platform layer) and the seeded stream below both serve; the die
// turns bytes into numbers by one documented rule (Die.h), so anyone who has the bytes can
// check every roll.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/rules/Mt19937.h"

namespace game::rules {

class DieBytes {
 public:
  virtual ~DieBytes() = default;
  virtual std::uint8_t Next() = 0;
};

// A reproducible stream from a 32-bit seed: each mt19937 draw gives four bytes, lowest first.
// Drawn eight words at a time, so that the byte count seldom branches.
class SeededDieBytes final : public DieBytes {
 public:
  explicit SeededDieBytes(std::uint32_t seed) : engine_(seed) {}
  std::uint8_t Next() override {
    if (used_ == block_.size()) Refill();
    return block_[used_++];
  }

 private:
  void Refill();

  Mt19937 engine_;
  std::array<std::uint8_t, 32> block_{};
  std::size_t used_ = block_.size();  // the first Next draws the first block
};

}  // namespace game::rules
