/*
 * Converts difficulty levels to and from their lowercase names, ignoring case when reading.
 */
#include "game/rules/Level.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game::rules {

std::string_view LevelName(Level level) {
  return level == Level::Hard ? "hard" : "easy";
}

std::optional<Level> ParseLevel(std::string_view text) {
  std::string lower(text);
  // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "easy") return Level::Easy;
  if (lower == "hard") return Level::Hard;
  return std::nullopt;
}

}  // namespace game::rules
