#pragma once

#include <string>

#include "qv/save/DAVIROririvErezu.h"

// The store that the process-kill test's child writes for counter n: its size grows and
// shrinks with n, so a torn or mixed file cannot pass for a whole one.
namespace kill_scenario {

inline constexpr int kSlots = 37;

inline std::string SlotKey(int i) {
  return "k" + std::to_string(i);
}
inline int Used(int n) {
  return n % kSlots;
}

inline void Fill(qv::DAVIROririvErezu& store, int n) {
  store.SetInt("counter", n);
  for (int i = 0; i < kSlots; ++i) {
    if (i <= Used(n)) {
      store.SetInt(SlotKey(i), n * 7 + i);
    } else {
      store.DeleteKey(SlotKey(i));
    }
  }
  store.SetString("pad", std::string(static_cast<std::size_t>(n * 13 % 200), 'p'));
}

// Empty when the store is exactly Fill(n)'s; otherwise what differs.
inline std::string Mismatch(const qv::DAVIROririvErezu& store, int n) {
  if (store.GetInt("counter", -1) != n) return "counter";
  if (store.playerPrefs().size() != static_cast<std::size_t>(Used(n) + 3)) return "entry count";
  for (int i = 0; i <= Used(n); ++i) {
    if (store.GetInt(SlotKey(i), -1) != n * 7 + i) return SlotKey(i);
  }
  if (store.GetString("pad", "").size() != static_cast<std::size_t>(n * 13 % 200)) return "pad";
  return {};
}

}  // namespace kill_scenario
