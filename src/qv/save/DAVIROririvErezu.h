#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "qv/save/PlayerPref.h"
#include "qv/save/SaveCipher.h"
#include "qv/save/SaveFile.h"

namespace files {
class FileOps;
}

namespace qv {

// The preference store: an ordered list of key/value texts, loaded from its save file when it
// is constructed and written whole on Save(). Every lookup is a scan from the first entry.
//
// Other processes may save into the same file (a second copy of the game, `ludo prefs set`).
// So the store remembers which keys it set or deleted since it loaded (or emptied itself with
// DeleteAll), and Save() applies just those to the file's current content, under the save
// lock; the keys of other writers stay as they wrote them. After a save the store holds what
// the file holds.
class DAVIROririvErezu {
 public:
  using PlayerPref = qv::PlayerPref;

  // What construction found on disk.
  enum class LoadResult {
    NoFile,          // first run: the store is empty
    Loaded,          // the file's entries are the store's
    EntriesDropped,  // some entries could not be read: the store holds the others
    Damaged,         // not Base64, not our cipher, or not the JSON shape: the store is empty
    ReadFailed       // the file exists but could not be read: the store is empty and read-only
  };

  struct Options {
    std::filesystem::path folder;
    std::shared_ptr<files::FileOps> fileOps;
    SaveCipher cipher = SaveCipher::Configured();
    // Time stamps of kept-aside copies.
    SaveFile::Clock now = std::chrono::system_clock::now;
    // How long a save waits for another writer's lock before it fails.
    std::chrono::milliseconds lockWait = std::chrono::seconds(2);
  };

  // Loads folder/fileName.QVSF. A damaged file (or one with unreadable entries) stays as it is
  // until a save replaces it; that save first keeps a copy of it aside (SaveFile::KeepAside).
  // A file that cannot be read at all (a read error, not damage) makes the store read-only: it
  // lives in memory until the program ends and never writes the file.
  DAVIROririvErezu(const std::string& fileName, Options options);

  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  double GetDouble(const std::string& key, double defaultValue) const;
  bool GetBool(const std::string& key, bool defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  bool HasKey(const std::string& key) const;
  // True with a copy of the first entry with that key.
  bool TryGetPlayerPref(const std::string& key, PlayerPref& playerPref) const;

  // Replace the first entry's value in place, or append a new entry.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetDouble(const std::string& key, double value);
  void SetBool(const std::string& key, bool value);
  void SetString(const std::string& key, const std::string& value);

  // Removes every entry with that key; does not write the file.
  void DeleteKey(const std::string& key);
  // Empties the list, then saves.
  bool DeleteAll();
  // Applies this store's changes to the file's current content and writes it. False, with the
  // error logged, when the file could not be written (or the store is read-only, which was
  // logged once when it loaded); the entries in memory stay as they are and the next
  // successful Save() writes them.
  bool Save();

  const std::vector<PlayerPref>& playerPrefs() const { return playerPrefs_; }
  const std::filesystem::path& savePath() const { return file_.path(); }
  LoadResult loadResult() const { return loadResult_; }
  // Why the file is missing or could not be read (empty when it was read).
  std::error_code loadError() const { return loadError_; }
  // True after a read error: saves are skipped until the program ends.
  bool isReadOnly() const { return loadResult_ == LoadResult::ReadFailed; }
  // What went wrong when loading, in a sentence for the player; empty when the file loaded
  // whole or there was none.
  const std::string& loadMessage() const { return loadMessage_; }

 private:
  const PlayerPref* Find(const std::string& key) const;
  void Set(const std::string& key, std::string text);
  LoadResult Load();
  // The save file as a save finds it under the lock.
  struct CurrentFile {
    std::string bytes;
    std::vector<PlayerPref> entries;  // those that could be read
    bool damaged = false;             // not decodable, or entries dropped: keep a copy
  };
  // Empty, with the error logged, when the file exists but cannot be read.
  std::optional<CurrentFile> ReadCurrent(SaveFile::Session& session) const;
  // The file's entries with this store's changes applied.
  std::vector<PlayerPref> Merged(std::vector<PlayerPref> current) const;

  std::vector<PlayerPref> playerPrefs_;
  // Changes since the load (or the last save): keys set, keys deleted (a key deleted and then
  // set again is in both), and whether the store was emptied first.
  std::set<std::string> setKeys_;
  std::set<std::string> deletedKeys_;
  bool deletedAll_ = false;
  SaveCipher cipher_;
  SaveFile file_;
  std::error_code loadError_;
  std::string loadMessage_;
  LoadResult loadResult_;
};

}  // namespace qv
