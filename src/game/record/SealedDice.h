#pragma once

// The sealed die of a match: its rolls drawn from the secret's byte stream by the one rule of
// docs/FAIR-DICE.md, so that a verifier regenerates them from the revealed secret.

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

// The die's rule over a byte source: each roll 1 + Below(6); a six forced once the dry streak
// reaches the limit 7 + Below(2), drawn at the start and after every forced six. Below(n) takes
// the next byte b, rejects it while b >= 256 - 256 % n, and returns b % n.
class SealedRolls {
 public:
  explicit SealedRolls(rules::DieBytes& bytes) : bytes_(bytes), sixLimit_(DrawSixLimit()) {}
  int Next();

 private:
  int Below(int n);
  int DrawSixLimit() { return 7 + Below(2); }

  rules::DieBytes& bytes_;
  int dryStreak_ = 0;
  int sixLimit_;
};

}  // namespace game::record
