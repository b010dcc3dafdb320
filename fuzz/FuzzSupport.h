#pragma once

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#include "qv/save/SaveCipher.h"

namespace fuzz {

// A fixed cipher, so that seeds made with it reach the JSON layer.
inline const qv::SaveCipher& Cipher() {
  static const qv::SaveCipher cipher =
      qv::SaveCipher::FromTexts("0123456789abcdef0123456789abcdef", "fedcba9876543210").value();
  return cipher;
}

// Stops the run with a message: the fuzzer reports it as a crash with the input.
inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline void QuietLog() {
  spdlog::set_level(spdlog::level::off);
}

}  // namespace fuzz
