#include "engine/backend/sdl/PngFile.h"

#include <png.h>

#include <system_error>

namespace engine {

bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error) {
  if (image.Empty() || image.bytes.size() != static_cast<std::size_t>(image.width) *
                                                 static_cast<std::size_t>(image.height) * 4u) {
    error = "the picture is empty or its size does not match its pixels";
    return false;
  }
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  // Written next to the target and renamed, so a failure never leaves half a file.
  std::filesystem::path temp = path;
  temp += ".part";
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&png, temp.c_str(), 0, image.bytes.data(), 0, nullptr) == 0) {
    error = std::string("cannot write ") + path.string() + ": " + png.message;
    png_image_free(&png);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot write " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool ReadPng(const std::filesystem::path& path, Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    error = "cannot read " + path.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  Image out(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, out.bytes.data(), 0, nullptr) == 0) {
    error = "cannot decode " + path.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  image = std::move(out);
  return true;
}

}  // namespace engine
