#pragma once

// Where the die's randomness comes from: a stream of bytes. The sealed stream of a match (keyed
// hashes of a secret seed, in the platform layer) and the seeded stream below both serve; the die
// turns bytes into numbers by one documented rule (Die.h), so anyone who has the bytes can
// check every roll.

#include <cstdint>

#include "game/rules/Mt19937.h"

namespace game::rules {

class DieBytes {
 public:
  virtual ~DieBytes() = default;
  virtual std::uint8_t Next() = 0;
};

// A reproducible stream from a 32-bit seed: each mt19937 draw gives four bytes, lowest first.
class SeededDieBytes final : public DieBytes {
 public:
  explicit SeededDieBytes(std::uint32_t seed) : engine_(seed) {}
  std::uint8_t Next() override;

 private:
  Mt19937 engine_;
  std::uint32_t word_ = 0;
  int left_ = 0;  // bytes of word_ not handed out yet
};

}  // namespace game::rules
