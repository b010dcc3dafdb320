/*
 * Makes a 32-byte secret, hashes it into a seal, and stretches it into bytes, one keyed 32-byte
 * digest per counter value.
 */
#include "platform/crypto/SealedDie.h"

#include <openssl/rand.h>

namespace crypto {

std::optional<DieSecret> RandomDieSecret() {
  DieSecret secret{};
  if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1) return std::nullopt;
  return secret;
}

DieSecret DieSecretFromSeed(std::uint64_t matchSeed) {
  return Sha256(AsBytes("ludo-match-seed:" + std::to_string(matchSeed)));
}

std::string DieSeal(const DieSecret& secret) {
  return ToHex(Sha256(secret));
}

std::uint8_t DieByteStream::Next() {
  if (used_ == block_.size()) {
    std::array<std::uint8_t, 8> message{};
    for (std::size_t i = 0; i < message.size(); ++i) {
      // The shift falls from 56 bits to 0, so counter 258 ends in the bytes 1, 2 on any machine.
      message[i] = static_cast<std::uint8_t>(counter_ >> (8 * (message.size() - 1 - i)));
    }
    block_ = HmacSha256(secret_, message);
    ++counter_;
    used_ = 0;
  }
  return block_[used_++];
}

}  // namespace crypto
