/*
 * Converts between Image and PNG files through libpng's simplified API, as RGBA with four bytes
 * per pixel in both directions.
 */
#include "engine/backend/sdl/PngFile.h"

#include <png.h>

#include "platform/files/OutputFile.h"

namespace engine {

bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error) {
  // A 3x2 picture must hold 3 * 2 * 4 = 24 bytes. libpng goes by width and height alone and would
  // read past the end of a shorter buffer.
  if (image.Empty() || image.bytes.size() != static_cast<std::size_t>(image.width) *
                                                 static_cast<std::size_t>(image.height) * 4u) {
    error = "the picture is empty or its size does not match its pixels";
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // Encoded in memory first (a call without a buffer gives the size), then written whole.
  png_alloc_size_t size = 0;
  std::string encoded;
  // The row stride of 0 means tightly packed rows. A failure in either pass leaves size at 0,
  // which the check below turns into the error.
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes.data(), 0, nullptr) != 0) {
    encoded.resize(size);
    if (png_image_write_to_memory(&png, encoded.data(), &size, 0, image.bytes.data(), 0, nullptr) ==
        0) {
      size = 0;
    }
  }
  if (size == 0) {
    error = std::string("cannot encode the picture for ") + path.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  encoded.resize(size);
  return files::WriteOutputFile(path, encoded, error);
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
  // The header read above has filled in width and height, which give the picture its size before
  // the pixels are decoded.
  Image out(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, out.bytes.data(), 0, nullptr) == 0) {
    error = "cannot decode " + path.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  // The caller's image changes only here, so a failed read leaves it as it was.
  image = std::move(out);
  return true;
}

}  // namespace engine
