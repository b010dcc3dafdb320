#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// A 128-bit identity value. The default value is the empty GUID (all zero bits).
struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  static Guid FromWords(std::uint64_t high, std::uint64_t low) {
    Guid g;
    for (std::size_t i = 0; i < 8; ++i) {
      g.bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
      g.bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    return g;
  }
  bool IsEmpty() const { return *this == Guid{}; }

  // The four 32-bit words (little-endian) combined by exclusive or; 0 for the empty GUID.
  std::int32_t HashCode() const {
    std::uint32_t hash = 0;
    for (std::size_t word = 0; word < 4; ++word) {
      std::uint32_t w = 0;
      for (std::size_t b = 0; b < 4; ++b) {
        w |= static_cast<std::uint32_t>(bytes[4 * word + b]) << (8 * b);
      }
      hash ^= w;
    }
    return static_cast<std::int32_t>(hash);
  }

  friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace engine
