#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// A command's output file (a picture, a report) goes only to a new name or over a regular file,
// also one reached through symbolic links. A folder, a FIFO, a device, a socket, or a link to
// one of those or to nothing is refused and left as it is.

// Empty when `path` may receive output; otherwise a message that says what the path is.
std::string OutputPathProblem(const std::filesystem::path& path);

// Replaces the file at `path` (or the regular file its links lead to) with `content`: written
// to a temporary file of a fresh name in the same folder, created exclusively and never through
// a link, then renamed over it, so a failure leaves the old file whole. An existing file keeps
// its permissions. False with the reason in `error` on failure or refusal.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view content,
                     std::string& error);

}  // namespace files
