/*
 * Seals a die secret that is derived from seed 1.
 */
#include "platform/crypto/SealedDie.h"

std::string Seal() {
  return crypto::DieSeal(crypto::DieSecretFromSeed(1));
}
