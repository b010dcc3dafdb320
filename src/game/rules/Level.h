#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::rules {

// How a computer seat plays: Easy scores each token where it stands (the default); Hard
// searches the next rolls on the rules model.
enum class Level : std::uint8_t { Easy = 0, Hard = 1 };

// "easy" or "hard".
std::string_view LevelName(Level level);
// "easy" or "hard" in any letter case; nothing for another word.
std::optional<Level> ParseLevel(std::string_view text);

}  // namespace game::rules
