#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG files through libpng. Both return false and describe the problem in `error` on failure;
// a failed write leaves no partial file behind.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);
bool ReadPng(const std::filesystem::path& path, Image& image, std::string& error);

}  // namespace engine
