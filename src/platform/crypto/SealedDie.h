#pragma once

// The sealed die's secret, its seal and its byte stream (docs/FAIR-DICE.md). The secret is fixed
// before the first roll and only its seal is shown; every roll is drawn from the stream, so once
// the secret is revealed anyone can regenerate the rolls and check them against the seal.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/crypto/Sha256.h"

namespace crypto {

using DieSecret = std::array<std::uint8_t, 32>;

// 32 bytes from the operating system's generator (RAND_bytes); empty when it cannot give them.
std::optional<DieSecret> RandomDieSecret();
// The secret of a match with a given seed, so that a seeded run replays:
// SHA-256 of "ludo-match-seed:" and the seed in decimal.
DieSecret DieSecretFromSeed(std::uint64_t matchSeed);
// SHA-256 of the secret, 64 lowercase hexadecimal characters.
std::string DieSeal(const DieSecret& secret);

// HMAC-SHA256(key = secret, message = counter as 8 bytes big-endian) for counter = 0, 1, 2, ...,
// one digest after the other, a byte at a time.
class DieByteStream {
 public:
  explicit DieByteStream(const DieSecret& secret) : secret_(secret) {}
  std::uint8_t Next();

 private:
  DieSecret secret_;
  std::uint64_t counter_ = 0;
  Sha256Digest block_{};
  std::size_t used_ = block_.size();  // the first Next computes block 0
};

}  // namespace crypto
