#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/crypto/Bytes.h"

namespace crypto {

using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

// AES-256 in CBC mode with PKCS#7 padding, a fresh cipher context per call. Encryption always
// adds 1 to 16 padding bytes. Empty when the cipher fails (for decryption: the input is not a
// whole number of blocks, or the padding is wrong).
std::optional<Bytes> AesCbcEncrypt(const AesKey& key, const AesIv& iv, ByteView plaintext);
std::optional<Bytes> AesCbcDecrypt(const AesKey& key, const AesIv& iv, ByteView ciphertext);

}  // namespace crypto
