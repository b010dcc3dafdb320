/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions, whose lengths are int and
 * whose decoder counts padding as data. Both directions therefore bound the size before the call,
 * and decoding strips white space and checks the characters itself first.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace crypto {
namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

std::string Base64Encode(ByteView data) {
  // Larger input returns an empty string, as empty input does. With a 32-bit int the limit is
  // 1610612733 bytes, whose 2147483644 characters still fit.
  if (data.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) return {};
  std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');  // EVP adds a terminating NUL
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                     static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (const char c : text) {
    if (!IsWhiteSpace(c)) compact.push_back(c);
  }
  if (compact.size() % 4 != 0 || compact.size() > static_cast<std::size_t>(INT_MAX)) {
    return std::nullopt;
  }
  std::size_t padding = 0;
  // Stops at two, so a third "=" reaches the alphabet check below and is rejected.
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
    ++padding;
  }
  for (std::size_t i = 0; i + padding < compact.size(); ++i) {
    if (!IsAlphabet(compact[i])) return std::nullopt;
  }
  // "QUJDRA==" makes room for 6 bytes; dropping the 2 padding bytes later leaves 4.
  Bytes bytes(compact.size() / 4 * 3);
  if (compact.empty()) return bytes;
  const int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                      static_cast<int>(compact.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace crypto
