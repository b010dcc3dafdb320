/*
 * Moves the die's secret in and out of a match record. KeepSecret enciphers it and then encodes it
 * as text; KeptSecret undoes those steps in reverse and checks the seal, while RevealedSecret only
 * decodes hex.
 */
#include "game/record/KeptSecret.h"

#include <algorithm>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace game::record {
namespace {

std::optional<crypto::DieSecret> SecretFrom(const crypto::Bytes& bytes) {
  crypto::DieSecret secret{};
  // The copy target has a fixed size, so the length must match first.
  if (bytes.size() != secret.size()) return std::nullopt;
  std::copy(bytes.begin(), bytes.end(), secret.begin());
  return secret;
}

}  // namespace

std::string KeepSecret(const crypto::DieSecret& secret, const qv::SaveCipher& cipher) {
  const auto enciphered = crypto::AesCbcEncrypt(cipher.key(), cipher.iv(), secret);
  // A failed encryption gives an empty string.
  return enciphered ? crypto::Base64Encode(*enciphered) : std::string();
}

std::optional<crypto::DieSecret> KeptSecret(const MatchRecord& record,
                                            const qv::SaveCipher& cipher) {
  if (!record.kept) return std::nullopt;
  const auto enciphered = crypto::Base64Decode(*record.kept);
  if (!enciphered) return std::nullopt;
  const auto bytes = crypto::AesCbcDecrypt(cipher.key(), cipher.iv(), *enciphered);
  if (!bytes) return std::nullopt;
  const auto secret = SecretFrom(*bytes);
  // Deciphering with another key may still yield bytes of the right length; the seal shows whether
  // they are this match's secret.
  if (!secret || crypto::DieSeal(*secret) != record.seal) return std::nullopt;
  return secret;
}

std::optional<crypto::DieSecret> RevealedSecret(const MatchRecord& record) {
  if (!record.secret) return std::nullopt;
  const auto bytes = crypto::FromHex(*record.secret, crypto::DieSecret{}.size());
  return bytes ? SecretFrom(*bytes) : std::nullopt;
}

}  // namespace game::record
