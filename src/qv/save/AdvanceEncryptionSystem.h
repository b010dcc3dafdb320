#pragma once

#include <string>

#include "qv/save/SaveCipher.h"

namespace qv {

// The cipher of the save file's text: AES-256-CBC with PKCS#7 padding, shown as Base64. No
// salt, header or tag, so the same text and cipher always give the same output.
class AdvanceEncryptionSystem {
 public:
  // Text to Base64. The text is taken as 7-bit ASCII: each character above code 127 becomes
  // "?". Empty only if the cipher itself fails.
  static std::string AESEncryption(const std::string& inputData,
                                   const SaveCipher& cipher = SaveCipher::Configured());
  // Base64 to text; the empty text on any failure (not Base64, not whole blocks, bad padding).
  // Every decrypted byte above 127 becomes "?".
  static std::string AESDecryption(const std::string& inputData,
                                   const SaveCipher& cipher = SaveCipher::Configured());
};

}  // namespace qv
