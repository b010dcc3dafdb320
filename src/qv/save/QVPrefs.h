#pragma once

#include <memory>
#include <string>

namespace files {
class FileOps;
}

namespace qv {

class DAVIROririvErezu;

// Static facade over the one preference store of the current world. The store is created and
// its file ("GameData.QVSF" in the persistent data folder) loaded on first use. Setters change
// memory only; call Save() after the writes that must survive a restart.
class QVPrefs {
 public:
  static inline const std::string fileName = "GameData";

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static double GetDouble(const std::string& key, double defaultValue = 0.0);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetDouble(const std::string& key, double value);
  static void SetBool(const std::string& key, bool value);
  static void SetString(const std::string& key, const std::string& value);

  // Moves a number that other copies of the game may move too (the coin balance, a counter):
  // the save adds this copy's movement to the value the file holds then. See
  // DAVIROririvErezu::AddInt.
  static void AddInt(const std::string& key, int amount);
  static void AddDouble(const std::string& key, double amount);

  // One action that changes several keys, saved as one: while a Transaction lives, Save() (and
  // the save of DeleteKey and DeleteAll) only notes that a save is wanted; the outermost
  // Transaction writes every change at once when it commits or goes out of scope. It holds the
  // save lock meanwhile and starts from what the file holds, so the action sees other copies'
  // saves. Keep it to one call: it never lasts across frames.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Ends the transaction now: the save's result (true when nothing asked for a save).
    bool Commit();

   private:
    DAVIROririvErezu& store_;
    bool open_ = true;
  };

  // Writes the whole store; false (and an error in the log) when the file could not be written.
  static bool Save();
  // Removes every entry with the key, then writes the file.
  static void DeleteKey(const std::string& key);
  // Empties the store (which writes the file), logs it, and writes the file again.
  static void DeleteAll();

  // True when the save file could not be read at start (a read error, not damage): this run
  // keeps its settings in memory and never writes the file. LoadMessage() says so for the
  // player.
  static bool StoreIsReadOnly();
  // What went wrong loading the save file, as a sentence for the player; empty when nothing did.
  static std::string LoadMessage();

  // Chooses the file layer of the current world's store (for example files::MemoryFileOps, so
  // that a simulation never touches the player's save). Only before the store's first use:
  // false, and nothing changes, once it exists. The default is the real file system.
  static bool UseFileOps(std::shared_ptr<files::FileOps> fileOps);
  // The file layer of the current world's store (the one its save file is written through), so
  // that other files of the save folder go where the save file goes.
  static std::shared_ptr<files::FileOps> FileOpsInUse();
  // The current world's store, created on first use.
  static DAVIROririvErezu& prefs();
};

}  // namespace qv
