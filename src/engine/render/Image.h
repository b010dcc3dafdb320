#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// An RGBA8 picture in memory: rows top to bottom, each pixel the bytes R, G, B, A in that order.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // width * height * 4

  Image() = default;
  Image(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w * h) * 4u, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The pixel at (x, y) as 0..255 channels; (0, 0, 0, 0) outside the picture.
  glm::u8vec4 At(int x, int y) const {
    if (!Contains(x, y)) return glm::u8vec4(0);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4u;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
  }
};

}  // namespace engine
