#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(ByteView data);
Sha256Digest HmacSha256(ByteView key, ByteView message);

// Lowercase hexadecimal, two characters a byte.
std::string ToHex(ByteView bytes);
// Exactly `size` bytes written as 2 * size hexadecimal characters (either case); empty
// otherwise.
std::optional<Bytes> FromHex(std::string_view text, std::size_t size);

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace crypto
