/*
 * Works out the key and IV bytes of the save file's cipher from texts that can come from three
 * places. Configured() starts the chain: Resolve copies the build texts, lays the settings file's
 * members over them, then the environment values, and FromTexts checks the outcome and copies its
 * characters into the cipher. An override has to pass CheckText before it replaces anything, so a
 * bad one leaves the text of the earlier source in force. Key and IV are overridden separately, so
 * the final pair may mix sources.
 */
#include "qv/save/SaveCipher.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/files/SettingsFile.h"

// The build passes the texts in; see LUDO_SAVE_KEY and LUDO_SAVE_IV in src/qv/CMakeLists.txt.
#ifndef LUDO_SAVE_KEY_TEXT
#error "LUDO_SAVE_KEY_TEXT must be defined by the build"
#endif
#ifndef LUDO_SAVE_IV_TEXT
#error "LUDO_SAVE_IV_TEXT must be defined by the build"
#endif

// sizeof counts the literal's terminating zero too, so 32 characters give 33.
static_assert(sizeof(LUDO_SAVE_KEY_TEXT) == 32 + 1, "LUDO_SAVE_KEY must have 32 characters");
static_assert(sizeof(LUDO_SAVE_IV_TEXT) == 16 + 1, "LUDO_SAVE_IV must have 16 characters");

namespace qv {
namespace {

// Where char is signed, a byte such as 0xC3 is negative and would pass the comparison without the
// cast.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// An empty result means the text is valid. Length is counted in bytes: 31 ASCII characters plus
// one two-byte letter are reported as 33, not 32.
std::optional<std::string> CheckText(std::string_view text, std::size_t length, const char* what) {
  if (text.size() != length) {
    return fmt::format("the {} text must have {} characters, not {}", what, length, text.size());
  }
  if (!IsAscii(text)) return fmt::format("the {} text must be ASCII", what);
  return std::nullopt;
}

// Takes `candidate` when it is a valid text of this kind; logs why not otherwise.
void Override(std::string& text, std::string_view candidate, std::size_t length, const char* what,
              const std::string& source) {
  if (const auto problem = CheckText(candidate, length, what)) {
    engine::Debug::LogError("save cipher: ignoring {} from {}: {}", what, source, *problem);
    return;
  }
  text = candidate;
}

// A missing file is normal and passes silently; other problems are logged and leave the texts
// unchanged.
void ApplySettingsFile(CipherTexts& texts, const std::filesystem::path& file) {
  const files::SettingsText read = files::ReadSettingsFile(file);
  if (read.status == files::SettingsText::Status::Missing) return;
  if (read.status == files::SettingsText::Status::Refused) {
    engine::Debug::LogWarning("save cipher: the settings file {} {}; ignored", file.string(),
                              read.problem);
    return;
  }
  // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
  // the next test catches both cases.
  const auto settings = nlohmann::json::parse(read.text, nullptr, false);
  if (!settings.is_object()) {
    engine::Debug::LogError("save cipher: settings file {} is not a JSON object; ignored",
                            file.string());
    return;
  }
  const auto take = [&](const char* member, std::string& text, std::size_t length) {
    const auto it = settings.find(member);
    if (it == settings.end()) return;
    if (!it->is_string()) {
      engine::Debug::LogError("save cipher: \"{}\" in {} is not a text; ignored", member,
                              file.string());
      return;
    }
    Override(text, it->get<std::string>(), length, member, file.string());
  };
  take("key", texts.key, SaveCipher::kKeyTextLength);
  take("iv", texts.iv, SaveCipher::kIvTextLength);
}

}  // namespace

std::optional<SaveCipher> SaveCipher::FromTexts(std::string_view keyText, std::string_view ivText,
                                                std::string* error) {
  auto problem = CheckText(keyText, kKeyTextLength, "key");
  if (!problem) problem = CheckText(ivText, kIvTextLength, "iv");
  if (problem) {
    if (error != nullptr) *error = *problem;
    return std::nullopt;
  }
  SaveCipher cipher;
  // The copies check no bounds themselves; the length checks above limit them to 32 and 16 bytes.
  std::copy(keyText.begin(), keyText.end(), cipher.key_.begin());
  std::copy(ivText.begin(), ivText.end(), cipher.iv_.begin());
  return cipher;
}

CipherTexts SaveCipher::BuildTexts() {
  return {LUDO_SAVE_KEY_TEXT, LUDO_SAVE_IV_TEXT};
}

std::filesystem::path SaveCipher::DefaultSettingsFile() {
  // An unset variable reads as empty text, so unset and empty both move on to the next choice.
  const auto env = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  if (auto path = env("LUDO_SAVE_SETTINGS"); !path.empty()) return path;
  if (auto xdg = env("XDG_CONFIG_HOME"); !xdg.empty()) {
    return std::filesystem::path(xdg) / "ludo" / "save-cipher.json";
  }
  if (auto home = env("HOME"); !home.empty()) {
    return std::filesystem::path(home) / ".config" / "ludo" / "save-cipher.json";
  }
  return {};
}

std::optional<SaveCipher> SaveCipher::Resolve(const CipherTexts& build,
                                              const std::filesystem::path& settingsFile,
                                              const char* environmentKey,
                                              const char* environmentIv) {
  // Later sources win, but only with valid texts: given a 32-character key in the settings file
  // and a 31-character one in the environment, the latter is logged and the file's key stays.
  CipherTexts texts = build;
  ApplySettingsFile(texts, settingsFile);
  if (environmentKey != nullptr) {
    Override(texts.key, environmentKey, kKeyTextLength, "key", "$LUDO_SAVE_KEY");
  }
  if (environmentIv != nullptr) {
    Override(texts.iv, environmentIv, kIvTextLength, "iv", "$LUDO_SAVE_IV");
  }
  std::string error;
  auto cipher = FromTexts(texts.key, texts.iv, &error);
  if (!cipher) engine::Debug::LogError("save cipher: {}", error);
  return cipher;
}

const SaveCipher& SaveCipher::Configured() {
  // The build texts are checked when the build is configured, so this always has a value.
  static const SaveCipher cipher =
      Resolve(BuildTexts(), DefaultSettingsFile(), std::getenv("LUDO_SAVE_KEY"),
              std::getenv("LUDO_SAVE_IV"))
          .value();
  return cipher;
}

}  // namespace qv
