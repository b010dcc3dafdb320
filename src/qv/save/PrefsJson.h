#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qv/save/PlayerPref.h"

namespace qv {

// Compact JSON of the store, {"playerPrefs":[{"key":..,"value":..},..]}, in list order. Every
// character above 127 is written as a \u escape, so the text is pure ASCII; invalid UTF-8
// becomes U+FFFD.
std::string SerializePrefs(const std::vector<PlayerPref>& prefs);

// What a save file's JSON text held.
struct ParsedPrefs {
  std::vector<PlayerPref> entries;   // the readable entries, in order, repeated keys kept
  std::vector<std::string> dropped;  // one description per entry that could not be read
};

// Reads that shape (escaped or raw characters alike). An entry that is not an object with a
// text "key" and a text "value" (a member missing, not a text, or a text with a broken
// escape such as a lone surrogate) is dropped and described, and the others are kept. Empty
// when the text is not JSON at all or not that shape around the entries.
std::optional<ParsedPrefs> ParsePrefs(std::string_view json);

}  // namespace qv
