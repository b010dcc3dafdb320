#include "engine/backend/sdl/PngFile.h"

namespace engine {

// The browser build has no libpng; the commands that write pictures are desktop commands.
bool WritePng(const std::filesystem::path&, const Image&, std::string& error) {
  error = "PNG files are not written in the browser";
  return false;
}

bool ReadPng(const std::filesystem::path&, Image&, std::string& error) {
  error = "PNG files are not read in the browser";
  return false;
}

}  // namespace engine
