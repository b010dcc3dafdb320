#pragma once

// The sealed die of a match: its rolls drawn from the secret's byte stream by the one rule of
// docs/FAIR-DICE.md (rules::Die), so that a verifier regenerates them from the revealed secret.

#include <memory>

#include "game/rules/Die.h"
#include "game/rules/DieBytes.h"
#include "platform/crypto/SealedDie.h"

namespace game::record {

// The secret's HMAC stream as the rules' byte source.
class SealedDieBytes final : public rules::DieBytes {
 public:
  explicit SealedDieBytes(const crypto::DieSecret& secret) : stream_(secret) {}
  std::uint8_t Next() override { return stream_.Next(); }

 private:
  crypto::DieByteStream stream_;
};

// The match's die on the sealed stream: the rules' die (game/rules/Die.h) over these bytes.
inline rules::Die SealedDie(const crypto::DieSecret& secret) {
  return rules::Die(std::make_unique<SealedDieBytes>(secret));
}

}  // namespace game::record
