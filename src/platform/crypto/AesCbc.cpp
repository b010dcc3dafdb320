/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public functions go
 * through Run, which differs only by a direction flag, and decryption first checks the input's
 * length. A failed step ends in an empty optional, so partial output never reaches the caller.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace crypto {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

constexpr std::size_t kBlockSize = 16;

std::optional<Bytes> Run(const AesKey& key, const AesIv& iv, ByteView input, bool encrypt) {
  // EVP takes int lengths; one block of headroom for the padding.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) return std::nullopt;
  const Context context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                        encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Twenty plaintext bytes make 32: Update writes 16 and Final the padded last block. Decrypting
  // those 32 gives 16 and then 4, hence the resize below.
  Bytes output(input.size() + kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  // When decrypting, the padding is checked here.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return output;
}

}  // namespace

std::optional<Bytes> AesCbcEncrypt(const AesKey& key, const AesIv& iv, ByteView plaintext) {
  return Run(key, iv, plaintext, true);
}

std::optional<Bytes> AesCbcDecrypt(const AesKey& key, const AesIv& iv, ByteView ciphertext) {
  // Padding makes even an empty plaintext 16 bytes long, so an empty ciphertext is invalid.
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) return std::nullopt;
  return Run(key, iv, ciphertext, false);
}

}  // namespace crypto
