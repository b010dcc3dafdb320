#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG files through libpng. Both return false and describe the problem in `error` on failure.
// A write goes only to a new file or over a regular one (see files::WriteOutputFile) and a
// failed one leaves no partial file behind.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);
bool ReadPng(const std::filesystem::path& path, Image& image, std::string& error);

}  // namespace engine
