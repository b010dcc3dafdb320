/*
 * Turns save text into Base64 ciphertext and back. Encryption first reduces the text to ASCII,
 * then encrypts, then encodes; decryption undoes the last two steps and stops with an empty text
 * at the first that fails.
 */
#include "qv/save/AdvanceEncryptionSystem.h"

#include "platform/crypto/Base64.h"

namespace qv {
namespace {

// One "?" per character above 127: a UTF-8 sequence counts once, or twice when it stands for a
// character outside the basic plane (two UTF-16 units); stray bytes count once each.
crypto::Bytes ToAscii(const std::string& text) {
  crypto::Bytes bytes;
  bytes.reserve(text.size());
  // Counts the continuation bytes still owed to the last lead byte, so they add no "?" of their
  // own: 0xC3 0xA9 gives one "?", and 0xF0 0x9F 0x98 0x80 gives two.
  std::size_t continuation = 0;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      continuation = 0;
      bytes.push_back(byte);
    } else if ((byte & 0xC0) == 0x80 && continuation > 0) {
      --continuation;
    } else {
      const bool astral = byte >= 0xF0 && byte <= 0xF4;
      continuation = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
      bytes.push_back('?');
      if (astral) bytes.push_back('?');
    }
  }
  return bytes;
}

}  // namespace

std::string AdvanceEncryptionSystem::AESEncryption(const std::string& inputData,
                                                   const SaveCipher& cipher) {
  const auto ciphertext = crypto::AesCbcEncrypt(cipher.key(), cipher.iv(), ToAscii(inputData));
  // Padding makes the ciphertext of even an empty text one whole block, so an empty result can
  // only mean failure; DAVIROririvErezu::Save relies on this.
  return ciphertext ? crypto::Base64Encode(*ciphertext) : std::string();
}

std::string AdvanceEncryptionSystem::AESDecryption(const std::string& inputData,
                                                   const SaveCipher& cipher) {
  const auto ciphertext = crypto::Base64Decode(inputData);
  if (!ciphertext) return {};
  const auto plaintext = crypto::AesCbcDecrypt(cipher.key(), cipher.iv(), *ciphertext);
  if (!plaintext) return {};
  std::string text(plaintext->size(), '?');
  for (std::size_t i = 0; i < plaintext->size(); ++i) {
    if ((*plaintext)[i] < 0x80) text[i] = static_cast<char>((*plaintext)[i]);
  }
  return text;
}

}  // namespace qv
