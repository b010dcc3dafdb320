#include "qv/save/PrefsJson.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The code unit of the \u escape that starts at text[i] ('\\'), if it is one.
std::optional<unsigned> Escape16(std::string_view text, std::size_t i) {
  if (i + 6 > text.size() || text[i + 1] != 'u') return std::nullopt;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    if (!IsHex(text[k])) return std::nullopt;
  }
  return static_cast<unsigned>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16));
}

// Whether the body of a JSON string (between its quotes) is valid: known escapes only, \u with
// four hex digits and surrogates in pairs, no raw control characters.
bool ValidStringBody(std::string_view body) {
  for (std::size_t i = 0; i < body.size(); ++i) {
    const auto c = static_cast<unsigned char>(body[i]);
    if (c < 0x20) return false;
    if (c != '\\') continue;
    if (i + 1 >= body.size()) return false;
    const char e = body[i + 1];
    if (e != 'u') {
      if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) return false;
      ++i;
      continue;
    }
    const auto unit = Escape16(body, i);
    if (!unit) return false;
    i += 5;
    if (*unit >= 0xDC00 && *unit <= 0xDFFF) return false;  // a low half with no high half
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
      const auto low =
          i + 1 < body.size() && body[i + 1] == '\\' ? Escape16(body, i + 1) : std::nullopt;
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
      i += 6;
    }
  }
  return true;
}

// Replaces every string that the JSON reader would refuse, so that one broken text costs
// only its entry: a broken value becomes null, a broken member name a name no entry uses.
// Outside strings a quote always opens one, so a plain scan finds them all; an unterminated
// string is left for the reader to refuse.
std::string WithBrokenStringsReplaced(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  std::size_t i = 0;
  while (i < json.size()) {
    if (json[i] != '"') {
      out += json[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    if (end >= json.size()) {
      out.append(json.substr(i));
      break;
    }
    const std::string_view body = json.substr(i + 1, end - i - 1);
    if (ValidStringBody(body)) {
      out.append(json.substr(i, end - i + 1));
    } else {
      std::size_t next = end + 1;
      while (next < json.size() && std::string_view(" \t\r\n").find(json[next]) != json.npos) {
        ++next;
      }
      const bool memberName = next < json.size() && json[next] == ':';
      out += memberName ? "\"\\u0000broken\"" : "null";
    }
    i = end + 1;
  }
  return out;
}

std::string Describe(std::size_t index, const nlohmann::json& entry, const char* problem) {
  const auto key = entry.is_object() ? entry.find("key") : entry.end();
  if (entry.is_object() && key != entry.end() && key->is_string()) {
    // The key as a JSON text, so that no character of it can break the log line.
    return fmt::format("entry {} (key {}): {}", index + 1,
                       key->dump(-1, ' ', true, nlohmann::json::error_handler_t::replace), problem);
  }
  return fmt::format("entry {}: {}", index + 1, problem);
}

// Why the entry cannot be read, or nullptr when it can.
const char* EntryProblem(const nlohmann::json& entry) {
  if (!entry.is_object()) return "not an object";
  const auto key = entry.find("key");
  const auto value = entry.find("value");
  if (key == entry.end()) return "no \"key\"";
  if (!key->is_string()) return "the key is not a valid text";
  if (value == entry.end()) return "no \"value\"";
  if (!value->is_string()) return "the value is not a valid text";
  return nullptr;
}

}  // namespace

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

std::optional<ParsedPrefs> ParsePrefs(std::string_view json) {
  auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded())
    root = nlohmann::json::parse(WithBrokenStringsReplaced(json), nullptr, false);
  if (!root.is_object()) return std::nullopt;
  const auto list = root.find("playerPrefs");
  if (list == root.end() || !list->is_array()) return std::nullopt;
  ParsedPrefs parsed;
  parsed.entries.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    if (const char* problem = EntryProblem(entry)) {
      parsed.dropped.push_back(Describe(i, entry, problem));
      continue;
    }
    parsed.entries.push_back(
        {entry.at("key").get<std::string>(), entry.at("value").get<std::string>()});
  }
  return parsed;
}

}  // namespace qv
