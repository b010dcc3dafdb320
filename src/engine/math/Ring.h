#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The item `step` places from `current` in `items` taken as a ring (past the last comes the
// first); when `current` is not among them, the first, or the last when stepping back. Null
// for no items.
template <typename T>
T* StepInRing(const std::vector<T*>& items, const T* current, int step) {
  if (items.empty()) return nullptr;
  const auto at = std::find(items.begin(), items.end(), current);
  if (at == items.end()) return step < 0 ? items.back() : items.front();
  const auto count = static_cast<std::ptrdiff_t>(items.size());
  const std::ptrdiff_t index = ((at - items.begin()) + step % count + count) % count;
  return items[static_cast<std::size_t>(index)];
}

}  // namespace engine
