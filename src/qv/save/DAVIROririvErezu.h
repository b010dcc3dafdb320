#pragma once

#include <chrono>
#include <filesystem>
#include <map>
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
//
// Numbers that every writer moves (a coin balance, a counter) are changed with AddInt and
// AddDouble: a save adds this store's own movement to the value the file holds then, so the
// movements of two writers add up instead of the last one winning.
//
// An action that changes several keys runs between BeginAction and EndAction: it holds the save
// lock from the start, first takes in what other writers saved, and writes all of its changes
// in one save at the end, so the file holds the state before the action or after it, never a
// part of it.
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
  // The file layer's retry hook refers to this store.
  DAVIROririvErezu(const DAVIROririvErezu&) = delete;
  DAVIROririvErezu& operator=(const DAVIROririvErezu&) = delete;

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

  // Adds to the number under the key (an absent or unreadable value counts as 0; an int stops at
  // its range). The save applies the sum of the additions since the last save to the file's
  // value at that moment. After a Set of the key (until the next save) an addition changes the
  // set value instead.
  void AddInt(const std::string& key, int amount);
  void AddDouble(const std::string& key, double amount);

  // Removes every entry with that key; does not write the file.
  void DeleteKey(const std::string& key);
  // Empties the list, then saves.
  bool DeleteAll();
  // Applies this store's changes to the file's current content and writes it. False, with the
  // error logged, when the file could not be written (or the store is read-only, which was
  // logged once when it loaded); the entries in memory stay as they are and the next
  // successful Save() writes them. A save the file layer defers (the browser between its save
  // rounds) is false too, and saved again when the layer allows.
  bool Save();

  // Starts an action (actions nest; only the outermost one counts): takes the save lock, waiting
  // as a save does, and merges what the file holds now into memory as a save would. Until the
  // matching EndAction, Save() writes nothing and only notes that a save is wanted. When the
  // lock cannot be taken the action still runs, and its one save takes the lock at the end.
  void BeginAction();
  // Ends an action: writes its changes in one save if any Save() was asked for, then releases
  // the lock. The save's result (true when none was needed); true for an inner action.
  bool EndAction();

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
  // Writes the value's text in memory without marking the key as set.
  void Put(const std::string& key, std::string text);
  bool SaveUnder(SaveFile::Session& session);

  // A store's own movement of a number since its last save.
  struct Addition {
    bool isInt = true;
    double amount = 0.0;  // sums of int amounts stay exact up to 2^53
  };
  // The number `base` holds (0 when absent or unreadable) moved by the addition, as text.
  std::string Added(const Addition& addition, const PlayerPref* base) const;
  void Add(const std::string& key, const Addition& one);

  std::vector<PlayerPref> playerPrefs_;
  // Changes since the load (or the last save): keys set, keys deleted (a key deleted and then
  // set again is in both), and whether the store was emptied first.
  std::set<std::string> setKeys_;
  std::set<std::string> deletedKeys_;
  bool deletedAll_ = false;
  std::map<std::string, Addition> additions_;
  // The action in progress: its depth, its lock, and whether it asked for a save.
  int actionDepth_ = 0;
  std::optional<SaveFile::Session> actionSession_;
  bool actionSaveWanted_ = false;
  SaveCipher cipher_;
  SaveFile file_;
  std::error_code loadError_;
  std::string loadMessage_;
  LoadResult loadResult_;
  // What the file layer calls when it can take a save it refused for now: saves again if this
  // store still exists (the hook holds it weakly).
  std::shared_ptr<DAVIROririvErezu*> self_;
  SaveFile::Retry retry_;
};

}  // namespace qv
