// Placeholder store in memory until the persistent store lands; same interface.
#include "qv/save/QVPrefs.h"

#include <map>

#include "engine/core/World.h"

namespace qv {
namespace {
engine::WorldStatic<std::map<std::string, std::string>> gStore;

template <typename T>
T Parse(const std::string& key, T fallback) {
  const auto& store = gStore.Get();
  const auto it = store.find(key);
  if (it == store.end()) return fallback;
  try {
    if constexpr (std::is_same_v<T, int>) return std::stoi(it->second);
    if constexpr (std::is_same_v<T, float>) return std::stof(it->second);
    if constexpr (std::is_same_v<T, double>) return std::stod(it->second);
  } catch (...) {
  }
  return fallback;
}
}  // namespace

int QVPrefs::GetInt(const std::string& key, int d) { return Parse<int>(key, d); }
float QVPrefs::GetFloat(const std::string& key, float d) { return Parse<float>(key, d); }
double QVPrefs::GetDouble(const std::string& key, double d) { return Parse<double>(key, d); }
bool QVPrefs::GetBool(const std::string& key, bool d) {
  const auto& store = gStore.Get();
  const auto it = store.find(key);
  return it == store.end() ? d : it->second == "True";
}
std::string QVPrefs::GetString(const std::string& key, const std::string& d) {
  const auto& store = gStore.Get();
  const auto it = store.find(key);
  return it == store.end() ? d : it->second;
}
bool QVPrefs::HasKey(const std::string& key) { return gStore.Get().count(key) != 0; }
void QVPrefs::SetInt(const std::string& key, int v) { gStore.Get()[key] = std::to_string(v); }
void QVPrefs::SetFloat(const std::string& key, float v) { gStore.Get()[key] = std::to_string(v); }
void QVPrefs::SetDouble(const std::string& key, double v) { gStore.Get()[key] = std::to_string(v); }
void QVPrefs::SetBool(const std::string& key, bool v) { gStore.Get()[key] = v ? "True" : "False"; }
void QVPrefs::SetString(const std::string& key, const std::string& v) { gStore.Get()[key] = v; }
bool QVPrefs::Save() { return true; }
void QVPrefs::DeleteKey(const std::string& key) { gStore.Get().erase(key); }
void QVPrefs::DeleteAll() { gStore.Get().clear(); }

}  // namespace qv
