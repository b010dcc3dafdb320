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

// Reads that shape (escaped or raw characters alike), keeping order and repeated keys. Empty
// when the text is not JSON or not that shape (members that are missing or not texts).
std::optional<std::vector<PlayerPref>> ParsePrefs(std::string_view json);

}  // namespace qv
