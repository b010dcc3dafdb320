#include "qv/save/DAVIROririvErezu.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "qv/save/AdvanceEncryptionSystem.h"
#include "qv/save/PrefsJson.h"
#include "qv/save/ValueText.h"

namespace qv {
namespace {

std::filesystem::path SavePathFor(const std::filesystem::path& folder,
                                  const std::string& fileName) {
  auto path = folder / fileName;
  path += ".QVSF";
  return path;
}

auto KeyIs(const std::string& key) {
  return [&key](const PlayerPref& pref) { return pref.key == key; };
}

}  // namespace

DAVIROririvErezu::DAVIROririvErezu(const std::string& fileName, Options options)
    : cipher_(options.cipher),
      file_(SavePathFor(options.folder, fileName), std::move(options.fileOps)),
      loadResult_(Load()) {}

DAVIROririvErezu::LoadResult DAVIROririvErezu::Load() {
  std::string content;
  switch (file_.Read(content)) {
    case SaveFile::ReadResult::NoFile:
      return LoadResult::NoFile;
    case SaveFile::ReadResult::Failed:
      file_.KeepAsideBeforeNextWrite();
      return LoadResult::ReadFailed;
    case SaveFile::ReadResult::Read:
      break;
  }
  auto prefs = ParsePrefs(AdvanceEncryptionSystem::AESDecryption(content, cipher_));
  if (!prefs) {
    file_.KeepAsideBeforeNextWrite();
    return LoadResult::Damaged;
  }
  playerPrefs_ = std::move(*prefs);
  return LoadResult::Loaded;
}

const PlayerPref* DAVIROririvErezu::Find(const std::string& key) const {
  const auto it = std::find_if(playerPrefs_.begin(), playerPrefs_.end(), KeyIs(key));
  return it != playerPrefs_.end() ? &*it : nullptr;
}

void DAVIROririvErezu::Set(const std::string& key, std::string text) {
  const auto it = std::find_if(playerPrefs_.begin(), playerPrefs_.end(), KeyIs(key));
  if (it != playerPrefs_.end()) {
    it->value = std::move(text);
  } else {
    playerPrefs_.push_back({key, std::move(text)});
  }
}

int DAVIROririvErezu::GetInt(const std::string& key, int defaultValue) const {
  const PlayerPref* pref = Find(key);
  return pref ? value_text::ParseInt(pref->value).value_or(defaultValue) : defaultValue;
}

float DAVIROririvErezu::GetFloat(const std::string& key, float defaultValue) const {
  const PlayerPref* pref = Find(key);
  return pref ? value_text::ParseFloat(pref->value).value_or(defaultValue) : defaultValue;
}

double DAVIROririvErezu::GetDouble(const std::string& key, double defaultValue) const {
  const PlayerPref* pref = Find(key);
  return pref ? value_text::ParseDouble(pref->value).value_or(defaultValue) : defaultValue;
}

bool DAVIROririvErezu::GetBool(const std::string& key, bool defaultValue) const {
  const PlayerPref* pref = Find(key);
  return pref ? value_text::ParseBool(pref->value).value_or(defaultValue) : defaultValue;
}

std::string DAVIROririvErezu::GetString(const std::string& key,
                                        const std::string& defaultValue) const {
  const PlayerPref* pref = Find(key);
  return pref ? pref->value : defaultValue;
}

bool DAVIROririvErezu::HasKey(const std::string& key) const {
  return Find(key) != nullptr;
}

bool DAVIROririvErezu::TryGetPlayerPref(const std::string& key, PlayerPref& playerPref) const {
  const PlayerPref* pref = Find(key);
  if (pref) playerPref = *pref;
  return pref != nullptr;
}

void DAVIROririvErezu::SetInt(const std::string& key, int value) {
  Set(key, value_text::FormatInt(value));
}
void DAVIROririvErezu::SetFloat(const std::string& key, float value) {
  Set(key, value_text::FormatFloat(value));
}
void DAVIROririvErezu::SetDouble(const std::string& key, double value) {
  Set(key, value_text::FormatDouble(value));
}
void DAVIROririvErezu::SetBool(const std::string& key, bool value) {
  Set(key, value_text::FormatBool(value));
}
void DAVIROririvErezu::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void DAVIROririvErezu::DeleteKey(const std::string& key) {
  std::erase_if(playerPrefs_, KeyIs(key));
}

bool DAVIROririvErezu::DeleteAll() {
  playerPrefs_.clear();
  return Save();
}

bool DAVIROririvErezu::Save() {
  const std::string encrypted =
      AdvanceEncryptionSystem::AESEncryption(SerializePrefs(playerPrefs_), cipher_);
  if (encrypted.empty()) {
    engine::Debug::LogError("save failed: cannot encrypt the store for {}", savePath().string());
    return false;
  }
  return file_.Write(encrypted + "\n");
}

}  // namespace qv
