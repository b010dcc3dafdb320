#pragma once

#include <string>

namespace qv {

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

  // Writes the whole store; false (and an error in the log) when the file could not be written.
  static bool Save();
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace qv
