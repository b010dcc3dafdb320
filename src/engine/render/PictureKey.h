#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/render/Painter.h"

namespace engine {

// Builds the key of a kept picture (Painter::DrawPicture) from everything the picture shows:
// a 64-bit FNV-1a hash of the values added, in order.
class PictureKey {
 public:
  PictureKey& Add(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash_ = (hash_ ^ ((value >> shift) & 0xFFu)) * 0x100000001B3ull;
    }
    return *this;
  }
  PictureKey& Add(int value) { return Add(static_cast<std::uint32_t>(value)); }
  PictureKey& Add(bool value) { return Add(value ? 1u : 0u); }
  PictureKey& Add(float value) { return Add(std::bit_cast<std::uint32_t>(value)); }
  PictureKey& Add(glm::vec2 v) { return Add(v.x).Add(v.y); }
  PictureKey& Add(glm::vec4 v) { return Add(v.x).Add(v.y).Add(v.z).Add(v.w); }
  PictureKey& Add(std::string_view text) {
    Add(static_cast<std::uint32_t>(text.size()));
    for (char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return *this;
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The whole-pixel rectangle of a picture round `center` that reaches `reach` pixels each way.
// Where the centre falls within it belongs in the picture's key.
inline Rect PictureRect(glm::vec2 center, glm::vec2 reach) {
  const float x0 = std::floor(center.x - reach.x);
  const float y0 = std::floor(center.y - reach.y);
  return {x0, y0, std::ceil(center.x + reach.x) - x0, std::ceil(center.y + reach.y) - y0};
}

}  // namespace engine
