#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/AesCbc.h"

namespace qv {

// The key and IV texts of the save file's cipher.
struct CipherTexts {
  std::string key;
  std::string iv;
};

// The AES key and IV of the save file: the ASCII bytes of a 32-character key text and a
// 16-character IV text.
class SaveCipher {
 public:
  static constexpr std::size_t kKeyTextLength = 32;
  static constexpr std::size_t kIvTextLength = 16;

  // Empty, with the reason in `error`, unless both texts are ASCII and of the right length.
  static std::optional<SaveCipher> FromTexts(std::string_view keyText, std::string_view ivText,
                                             std::string* error = nullptr);
  // The texts the build was configured with (LUDO_SAVE_KEY, LUDO_SAVE_IV).
  static CipherTexts BuildTexts();
  // The process's cipher: each text from $LUDO_SAVE_KEY / $LUDO_SAVE_IV, else from the
  // settings file (DefaultSettingsFile()), else from the build. Resolved once.
  static const SaveCipher& Configured();
  // $LUDO_SAVE_SETTINGS, else $XDG_CONFIG_HOME/ludo/save-cipher.json, else
  // ~/.config/ludo/save-cipher.json.
  static std::filesystem::path DefaultSettingsFile();
  // Applies the overrides over the build texts: the settings file's "key" and "iv" members,
  // then the environment values (nullptr when unset). An invalid or unreadable override is
  // logged as an error and skipped. Empty only when the build texts themselves are invalid.
  static std::optional<SaveCipher> Resolve(const CipherTexts& build,
                                           const std::filesystem::path& settingsFile,
                                           const char* environmentKey, const char* environmentIv);

  const crypto::AesKey& key() const { return key_; }
  const crypto::AesIv& iv() const { return iv_; }

 private:
  SaveCipher() = default;
  crypto::AesKey key_{};
  crypto::AesIv iv_{};
};

}  // namespace qv
