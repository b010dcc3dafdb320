/*
 * Keeps settings in memory as key and text pairs, and merges them into an encrypted file on
 * saving. The constructor loads the file, getters parse the stored text, and setters change the
 * list while recording what was set, added or deleted since the last save. A save reads the file
 * again, applies those records to it through Merged, replaces the file, and only then adopts the
 * result and clears the records. BeginAction and EndAction bracket a group of changes: saves
 * inside it are postponed to the outermost end, under one session when it could be opened.
 */
#include "qv/save/DAVIROririvErezu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/log/Log.h"
#include "qv/save/AdvanceEncryptionSystem.h"
#include "qv/save/PrefsJson.h"
#include "qv/save/ValueText.h"

namespace qv {
namespace {

std::filesystem::path SavePathFor(const std::filesystem::path& folder,
                                  const std::string& fileName) {
  // Appending keeps any dot in the name: "slot.1" becomes "slot.1.QVSF", where replacing the
  // extension would lose the ".1".
  auto path = folder / fileName;
  path += ".QVSF";
  return path;
}

// The predicate refers to the caller's key without copying it, so it must not outlive that string.
auto KeyIs(const std::string& key) {
  return [&key](const PlayerPref& pref) { return pref.key == key; };
}

}  // namespace

// Load() uses cipher_ and file_, so both must be initialized before loadResult_. The retry
// callback holds only a weak reference to self_; once the store is gone, the lock fails and the
// callback does nothing.
DAVIROririvErezu::DAVIROririvErezu(const std::string& fileName, Options options)
    : cipher_(options.cipher),
      file_(SavePathFor(options.folder, fileName), std::move(options.fileOps),
            std::move(options.now), options.lockWait),
      loadResult_(Load()),
      self_(std::make_shared<DAVIROririvErezu*>(this)),
      retry_(std::make_shared<const std::function<void()>>(
          [store = std::weak_ptr<DAVIROririvErezu*>(self_)] {
            if (const auto self = store.lock()) (*self)->Save();
          })) {}

// Loading never writes. Damage is only reported here; SaveUnder detects it again from the bytes it
// reads and makes the copy then.
DAVIROririvErezu::LoadResult DAVIROririvErezu::Load() {
  const std::string path = savePath().string();
  std::string content;
  const auto read = file_.Load(content);
  loadError_ = read.error;
  switch (read.result) {
    case SaveFile::ReadResult::NoFile:
      return LoadResult::NoFile;
    case SaveFile::ReadResult::Failed:
      loadMessage_ = fmt::format(
          "The save file {} cannot be read ({}). This run keeps its settings in memory only "
          "and leaves the file as it is.",
          path, read.error.message());
      engine::Debug::LogWarning("{}", loadMessage_);
      return LoadResult::ReadFailed;
    case SaveFile::ReadResult::Read:
      break;
  }
  auto parsed = ParsePrefs(AdvanceEncryptionSystem::AESDecryption(content, cipher_));
  if (!parsed) {
    loadMessage_ = fmt::format(
        "The save file {} cannot be decoded (damaged, or written with another key). The game "
        "starts from an empty store; the next save keeps a copy of the file aside.",
        path);
    engine::Debug::LogWarning("{}", loadMessage_);
    return LoadResult::Damaged;
  }
  playerPrefs_ = std::move(parsed->entries);
  if (parsed->dropped.empty()) return LoadResult::Loaded;
  for (const auto& dropped : parsed->dropped) {
    engine::Debug::LogWarning("save file {}: {}; dropped", path, dropped);
  }
  loadMessage_ = fmt::format(
      "{} of the entries in the save file {} could not be read and were dropped; the others "
      "are kept. The next save keeps a copy of the file aside.",
      parsed->dropped.size(), path);
  return LoadResult::EntriesDropped;
}

// The pointer leads into playerPrefs_, so it is good only until the list next changes.
const PlayerPref* DAVIROririvErezu::Find(const std::string& key) const {
  const auto it = std::find_if(playerPrefs_.begin(), playerPrefs_.end(), KeyIs(key));
  return it != playerPrefs_.end() ? &*it : nullptr;
}

void DAVIROririvErezu::Set(const std::string& key, std::string text) {
  // A deleted key stays in deletedKeys_: the save removes the file's entry, then appends the
  // new one, as the list in memory did.
  setKeys_.insert(key);
  // A set value overrides earlier additions: after AddInt 5 and SetInt 10, the save writes 10
  // whatever the file holds.
  additions_.erase(key);
  Put(key, std::move(text));
}

// Changes the list only; the caller records the change for the next save. An existing key keeps
// its place and a new one goes last.
void DAVIROririvErezu::Put(const std::string& key, std::string text) {
  const auto it = std::find_if(playerPrefs_.begin(), playerPrefs_.end(), KeyIs(key));
  if (it != playerPrefs_.end()) {
    it->value = std::move(text);
  } else {
    playerPrefs_.push_back({key, std::move(text)});
  }
}

// The default covers both a missing key and text that does not parse as the requested type; the
// other numeric getters and GetBool do the same.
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
  // The caller's object stays untouched when the key is missing.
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

std::string DAVIROririvErezu::Added(const Addition& addition, const PlayerPref* base) const {
  if (addition.isInt) {
    const auto value = base ? value_text::ParseInt(base->value) : std::nullopt;
    // Summing as double avoids int overflow before the clamp: 2147483647 plus 1 stays 2147483647.
    // A missing or unparsable base counts as 0.
    const double sum = std::clamp(static_cast<double>(value.value_or(0)) + addition.amount,
                                  static_cast<double>(std::numeric_limits<int>::min()),
                                  static_cast<double>(std::numeric_limits<int>::max()));
    return value_text::FormatInt(static_cast<int>(sum));
  }
  auto value = base ? value_text::ParseDouble(base->value) : std::nullopt;
  // Adding to NaN or infinity could never give a usable number again, so such a base counts as 0.
  if (value && !std::isfinite(*value)) value.reset();
  return value_text::FormatDouble(value.value_or(0.0) + addition.amount);
}

void DAVIROririvErezu::AddInt(const std::string& key, int amount) {
  Add(key, {true, static_cast<double>(amount)});
}

void DAVIROririvErezu::AddDouble(const std::string& key, double amount) {
  Add(key, {false, amount});
}

// Once a key has been set since the last save, an addition simply becomes part of that set value.
// Otherwise the amount is kept apart so that it can be applied to the file's value at save time:
// if 10 was loaded, 5 is added and the file meanwhile says 20, the save writes 25, not 15.
void DAVIROririvErezu::Add(const std::string& key, const Addition& one) {
  if (setKeys_.count(key) != 0) {
    Set(key, Added(one, Find(key)));
    return;
  }
  Addition& addition = additions_[key];
  // A number moved both as an int and as a double is summed as a double.
  addition.isInt = addition.isInt && one.isInt;
  addition.amount += one.amount;
  // Only the new amount is added, because the value in memory already includes the earlier ones.
  Put(key, Added(one, Find(key)));
}

// Pending changes are dropped and the deletion is recorded, so that the save also removes the
// file's entry. A later addition then starts from 0.
void DAVIROririvErezu::DeleteKey(const std::string& key) {
  std::erase_if(playerPrefs_, KeyIs(key));
  setKeys_.erase(key);
  additions_.erase(key);
  deletedKeys_.insert(key);
}

bool DAVIROririvErezu::DeleteAll() {
  playerPrefs_.clear();
  setKeys_.clear();
  deletedKeys_.clear();
  additions_.clear();
  // This flag makes Merged discard the file's entries too. It stays set if the save fails, so the
  // next save still clears them.
  deletedAll_ = true;
  return Save();
}

// Deletions come before changes, so a key deleted and set again survives with its new value.
// Entries this store did not change keep the file's values. The records are only read, which lets
// a failed save be repeated.
std::vector<PlayerPref> DAVIROririvErezu::Merged(std::vector<PlayerPref> current) const {
  if (deletedAll_) current.clear();
  std::erase_if(current, [&](const PlayerPref& pref) { return deletedKeys_.count(pref.key) != 0; });
  std::unordered_map<std::string, std::size_t> firstIndex;
  // emplace keeps the first index for a duplicate key, matching the entry Find would return.
  for (std::size_t i = 0; i < current.size(); ++i) firstIndex.emplace(current[i].key, i);
  std::set<std::string> applied;
  // In this store's order, so that keys new to the file are appended as they were first set.
  for (const PlayerPref& pref : playerPrefs_) {
    const auto addition = additions_.find(pref.key);
    const bool moved = addition != additions_.end();
    // Skips keys without pending changes, and repeats of a key in this list, which would otherwise
    // apply an addition twice.
    if ((!moved && setKeys_.count(pref.key) == 0) || !applied.insert(pref.key).second) continue;
    // For a new key, current.size() is the index the push_back below gives it.
    const auto [it, isNew] = firstIndex.emplace(pref.key, current.size());
    const PlayerPref* base = isNew ? nullptr : &current[it->second];
    const std::string value = moved ? Added(addition->second, base) : pref.value;
    if (isNew) {
      current.push_back({pref.key, value});
    } else {
      current[it->second].value = value;
    }
  }
  return current;
}

// No result means the file could not be read and must not be replaced. A missing file gives an
// empty list instead, and undecodable or partly dropped content sets damaged, with the raw bytes
// kept for the copy.
std::optional<DAVIROririvErezu::CurrentFile> DAVIROririvErezu::ReadCurrent(
    SaveFile::Session& session) const {
  CurrentFile file;
  const auto read = session.ReadCurrent(file.bytes);
  switch (read.result) {
    case SaveFile::ReadResult::Failed:
      engine::Debug::LogError(
          "save failed: cannot read the current save file {}: {}; left as it is",
          savePath().string(), read.error.message());
      return std::nullopt;
    case SaveFile::ReadResult::NoFile:
      break;
    case SaveFile::ReadResult::Read:
      if (auto parsed = ParsePrefs(AdvanceEncryptionSystem::AESDecryption(file.bytes, cipher_))) {
        file.entries = std::move(parsed->entries);
        file.damaged = !parsed->dropped.empty();
      } else {
        file.damaged = true;
      }
      break;
  }
  return file;
}

bool DAVIROririvErezu::Save() {
  if (isReadOnly()) return false;
  // Inside an action, true means only that the save was noted; EndAction returns the outcome of
  // the write.
  if (actionDepth_ > 0) {
    actionSaveWanted_ = true;
    return true;
  }
  auto session = file_.BeginSave(retry_);
  return session && SaveUnder(*session);
}

void DAVIROririvErezu::BeginAction() {
  // The depth rises even for a read-only store, so that each EndAction still has its match.
  if (actionDepth_++ > 0 || isReadOnly()) return;
  actionSaveWanted_ = false;
  auto session = file_.BeginSave();
  if (!session) return;
  // The records stay pending after this merge. That does not count additions twice, because
  // SaveUnder starts again from the file's entries, not from the merged list.
  actionSession_.emplace(std::move(*session));
  // The action decides on what the file holds now, with this store's own changes on top.
  if (auto current = ReadCurrent(*actionSession_))
    playerPrefs_ = Merged(std::move(current->entries));
}

bool DAVIROririvErezu::EndAction() {
  // An unmatched call or an inner end has nothing to write and returns true.
  if (actionDepth_ == 0 || --actionDepth_ > 0) return true;
  bool saved = true;
  if (actionSaveWanted_) {
    actionSaveWanted_ = false;
    // The depth is 0 by now, so Save() writes instead of postponing again. It is the fallback when
    // BeginAction got no session.
    saved = actionSession_ ? SaveUnder(*actionSession_) : Save();
  }
  actionSession_.reset();
  return saved;
}

// Each failure returns before the list and the records are touched, so the changes stay pending
// for a later save.
bool DAVIROririvErezu::SaveUnder(SaveFile::Session& session) {
  auto current = ReadCurrent(session);
  if (!current) return false;

  std::vector<PlayerPref> merged = Merged(std::move(current->entries));
  const std::string encrypted =
      AdvanceEncryptionSystem::AESEncryption(SerializePrefs(merged), cipher_);
  if (encrypted.empty()) {
    engine::Debug::LogError("save failed: cannot encrypt the store for {}", savePath().string());
    return false;
  }
  // The copy must succeed before the replacement, or the damaged file's content would be lost.
  if (current->damaged && !session.KeepAside(current->bytes)) return false;
  if (!session.Replace(encrypted + "\n")) return false;
  // Memory takes over the merged list, including values that reached the file from elsewhere.
  playerPrefs_ = std::move(merged);
  // Records left in place would be applied again: a saved addition of 5 would be added once more
  // by the next save.
  setKeys_.clear();
  deletedKeys_.clear();
  additions_.clear();
  deletedAll_ = false;
  return true;
}

}  // namespace qv
