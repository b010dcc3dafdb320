#include "game/match/TokenMotionLog.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "game/match/Goti.h"

namespace game::match {

void TokenMotionLog::Record(engine::Handle token, glm::vec2 position, float reach) {
  ++changes_;
  // No query has seen the token's last recorded place, so only where it is now can matter:
  // a query made before that entry found the token (then it asks by token) or not.
  if (!entries_.empty() && entries_.back().token == token && entries_.back().stamp > observed_) {
    entries_.back().position = position;
    entries_.back().reach = reach;
    return;
  }
  if (entries_.size() >= kCapacity) {
    // Drop the older half; a query older than what is kept simply runs again.
    const auto half = entries_.begin() + static_cast<std::ptrdiff_t>(kCapacity / 2);
    floor_ = (half - 1)->stamp;
    entries_.erase(entries_.begin(), half);
  }
  if (entries_.capacity() == 0) entries_.reserve(kCapacity);
  entries_.push_back({++stamp_, token, position, reach});
}

bool TokenMotionLog::MayHaveChanged(std::uint64_t since, glm::vec2 center, float range,
                                    const std::vector<engine::Ref<Goti>>& found) const {
  if (since == stamp_) return false;
  if (since < floor_) return true;
  if (found.empty()) {
    if (boxSince_ != since || boxChanges_ != changes_) {
      boxLow_ = glm::vec2(std::numeric_limits<float>::max());
      boxHigh_ = glm::vec2(std::numeric_limits<float>::lowest());
      for (auto it = entries_.rbegin(); it != entries_.rend() && it->stamp > since; ++it) {
        boxLow_ = glm::min(boxLow_, it->position - glm::vec2(it->reach));
        boxHigh_ = glm::max(boxHigh_, it->position + glm::vec2(it->reach));
      }
      boxSince_ = since;
      boxChanges_ = changes_;
    }
    const glm::vec2 nearest = glm::clamp(center, boxLow_, boxHigh_);
    const glm::vec2 d = nearest - center;
    if (glm::dot(d, d) > range * range) return false;
  }
  for (auto it = entries_.rbegin(); it != entries_.rend() && it->stamp > since; ++it) {
    for (const auto& ref : found) {
      if (ref.GetHandle() == it->token) return true;
    }
    const float reach = range + it->reach;
    const glm::vec2 d = it->position - center;
    if (glm::dot(d, d) <= reach * reach) return true;
  }
  return false;
}

}  // namespace game::match
