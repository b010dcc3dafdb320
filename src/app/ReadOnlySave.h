#pragma once

#include <filesystem>

namespace app {

// Gives the current world's preference store a copy of the save file in `folder` and of its match
// records, held in memory: the run sees the player's settings, coins and unfinished match, and
// nothing it writes reaches the disk.
// Call before the store's first use; false (with the reason logged) when it was already made.
bool UseSaveFileReadOnly(const std::filesystem::path& folder);

}  // namespace app
