/*
 * Checks a finished match's dice by replaying them: the revealed secret must hash to the seal and
 * then produce the seen rolls in the same order. Malformed hex, differing lists or one wrong
 * number gives Failed.
 */
#include "game/online/DiceVerdict.h"

#include <algorithm>

#include "game/record/SealedDice.h"
#include "platform/crypto/SealedDie.h"

namespace game::online {

match::MatchAuthority::Verdict CheckDice(const std::string& seal, const std::string& secretHex,
                                         const std::vector<int>& seen,
                                         const std::vector<int>& revealed) {
  using Verdict = match::MatchAuthority::Verdict;
  const auto bytes = crypto::FromHex(secretHex, std::tuple_size_v<crypto::DieSecret>);
  if (!bytes || seen != revealed) return Verdict::Failed;
  crypto::DieSecret secret{};
  std::copy(bytes->begin(), bytes->end(), secret.begin());
  if (crypto::DieSeal(secret) != seal) return Verdict::Failed;
  rules::Die die = record::SealedDie(secret);
  // Each Roll advances the die, so the numbers must be compared in the order they were rolled.
  for (const int number : seen) {
    if (die.Roll() != number) return Verdict::Failed;
  }
  return Verdict::Verified;
}

}  // namespace game::online
