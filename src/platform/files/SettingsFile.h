#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace files {

// A small settings file (JSON, written by hand) as the game may read it. The file is read only
// when it is a regular file no larger than the limit, and the read never waits: a named pipe, a
// folder, a device or a huge file at the path is refused with the reason, and the caller keeps
// its defaults.
struct SettingsText {
  enum class Status { Missing, Read, Refused };
  Status status = Status::Missing;
  std::string text;     // the content, when read
  std::string problem;  // why the file was refused, for a warning
};

inline constexpr std::size_t kSettingsFileLimit = 1024 * 1024;

SettingsText ReadSettingsFile(const std::filesystem::path& path,
                              std::size_t limit = kSettingsFileLimit);

}  // namespace files
