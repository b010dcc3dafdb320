#include "qv/save/PrefsJson.h"

#include <nlohmann/json.hpp>

namespace qv {

std::string SerializePrefs(const std::vector<PlayerPref>& prefs) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  entries.get_ref<nlohmann::ordered_json::array_t&>().reserve(prefs.size());
  for (const PlayerPref& pref : prefs) {
    nlohmann::ordered_json entry;
    entry["key"] = pref.key;
    entry["value"] = pref.value;
    entries.push_back(std::move(entry));
  }
  nlohmann::ordered_json root;
  root["playerPrefs"] = std::move(entries);
  return root.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<PlayerPref>> ParsePrefs(std::string_view json) {
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  const auto list = root.find("playerPrefs");
  if (list == root.end() || !list->is_array()) return std::nullopt;
  std::vector<PlayerPref> prefs;
  prefs.reserve(list->size());
  for (const auto& entry : *list) {
    if (!entry.is_object()) return std::nullopt;
    const auto key = entry.find("key");
    const auto value = entry.find("value");
    if (key == entry.end() || value == entry.end() || !key->is_string() || !value->is_string()) {
      return std::nullopt;
    }
    prefs.push_back({key->get<std::string>(), value->get<std::string>()});
  }
  return prefs;
}

}  // namespace qv
