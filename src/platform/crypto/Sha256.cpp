/*
 * Wraps OpenSSL's one-call digest and HMAC, which throw rather than return a doubtful digest, and
 * turns bytes into hexadecimal text and back, where malformed text gives an empty result.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace crypto {

Sha256Digest Sha256(ByteView data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    // Only an exhausted or broken library fails here; no digest can stand in for the real one.
    throw std::runtime_error("SHA-256 failed");
  }
  return digest;
}

Sha256Digest HmacSha256(ByteView key, ByteView message) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), message.size(),
           digest.data(), &length) == nullptr ||
      length != digest.size()) {
    throw std::runtime_error("HMAC-SHA256 failed");
  }
  return digest;
}

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    // The high half goes first: 0xA7 becomes 'a', then '7'.
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

std::optional<Bytes> FromHex(std::string_view text, std::size_t size) {
  // Keeps the loop's reads inside the text, and turns away odd lengths.
  if (text.size() != size * 2) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    const int high = digit(text[2 * i]);
    const int low = digit(text[2 * i + 1]);
    // Must come before the shift and OR, where a -1 would pass into the byte unnoticed.
    if (high < 0 || low < 0) return std::nullopt;
    // "3f" gives 3 << 4 | 15 = 63.
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace crypto
