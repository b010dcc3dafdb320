#pragma once

#include <filesystem>
#include <memory>
#include <string>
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
class DAVIROririvErezu {
 public:
  using PlayerPref = qv::PlayerPref;

  // What construction found on disk.
  enum class LoadResult {
    NoFile,     // first run: the store is empty
    Loaded,     // the file's entries are the store's
    Damaged,    // not Base64, not our cipher, or not the JSON shape: the store is empty
    ReadFailed  // the file exists but could not be read: the store is empty
  };

  struct Options {
    std::filesystem::path folder;
    std::shared_ptr<files::FileOps> fileOps;
    SaveCipher cipher = SaveCipher::Configured();
  };

  // Loads folder/fileName.QVSF. A damaged or unreadable file is left as it is and moved aside
  // to ".QVSF.bad" just before the first save would replace it.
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
  // Writes the whole store. False, with the error logged, when the file could not be written;
  // the entries in memory stay as they are.
  bool Save();

  const std::vector<PlayerPref>& playerPrefs() const { return playerPrefs_; }
  const std::filesystem::path& savePath() const { return file_.path(); }
  LoadResult loadResult() const { return loadResult_; }

 private:
  const PlayerPref* Find(const std::string& key) const;
  void Set(const std::string& key, std::string text);
  LoadResult Load();

  std::vector<PlayerPref> playerPrefs_;
  SaveCipher cipher_;
  SaveFile file_;
  LoadResult loadResult_;
};

}  // namespace qv
