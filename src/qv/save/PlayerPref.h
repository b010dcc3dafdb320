#pragma once

#include <string>

namespace qv {

// One entry of the preference store: the key (compared exactly, case-sensitive) and the value's
// text form.
struct PlayerPref {
  std::string key;
  std::string value;

  bool operator==(const PlayerPref&) const = default;
};

}  // namespace qv
