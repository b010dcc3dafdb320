#pragma once

#include <cstdint>

namespace game::rules {

// Where a die draws its bytes from: the sealed stream in a match, anything fixed in a test.
struct DieBytes {
  virtual ~DieBytes() = default;
  virtual std::uint8_t Next() = 0;
};

}  // namespace game::rules
