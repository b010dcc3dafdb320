#include "game/match/TokenMotionLog.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <limits>

#include "game/match/Goti.h"

namespace game::match {

void TokenMotionLog::Record(engine::Handle token, glm::vec2 position, float reach) {
  ++changes_;
  if (waiting_ != 0) WakeWatchers(position, reach);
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

std::uint32_t TokenMotionLog::SleepUntilMotion(engine::Component& sleeper, std::uint32_t watch,
                                               glm::vec2 center, float range) {
  if (watch >= watches_.size() || watches_[watch].sleeper.GetHandle() != sleeper.GetHandle()) {
    // A new watch, in the place of one whose component is gone when there is one (a scene
    // loaded again).
    const auto gone =
        std::find_if(watches_.begin(), watches_.end(), [](const Watch& w) { return !w.sleeper; });
    if (gone != watches_.end()) {
      watch = static_cast<std::uint32_t>(gone - watches_.begin());
      if (gone->waiting) --waiting_;
      *gone = {engine::Ref<engine::Component>(sleeper), center, range, false};
      RebuildGrid();
    } else {
      watch = static_cast<std::uint32_t>(watches_.size());
      watches_.push_back({engine::Ref<engine::Component>(sleeper), center, range, false});
      AddToGrid(watch);
    }
  } else if (watches_[watch].center != center || watches_[watch].range != range) {
    // Rare (a cell that moved): the watch goes to its new squares.
    watches_[watch].center = center;
    watches_[watch].range = range;
    RebuildGrid();
  }
  Watch& w = watches_[watch];
  if (!w.waiting) {
    w.waiting = true;
    ++waiting_;
  }
  sleeper.SetUpdateAsleep(true);
  return watch;
}

glm::ivec2 TokenMotionLog::SquareOf(glm::vec2 p) const {
  return glm::ivec2(static_cast<int>(std::floor(p.x / kSquare)),
                    static_cast<int>(std::floor(p.y / kSquare)));
}

void TokenMotionLog::AddToGrid(std::uint32_t watch) {
  const Watch& w = watches_[watch];
  const glm::ivec2 low = SquareOf(w.center - glm::vec2(w.range));
  const glm::ivec2 high = SquareOf(w.center + glm::vec2(w.range));
  if (grid_.empty() || glm::any(glm::lessThan(low, gridLow_)) ||
      glm::any(glm::greaterThanEqual(high, gridLow_ + gridSize_))) {
    RebuildGrid();
    return;
  }
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      grid_[static_cast<std::size_t>((y - gridLow_.y) * gridSize_.x + (x - gridLow_.x))].push_back(
          watch);
    }
  }
}

void TokenMotionLog::RebuildGrid() {
  glm::ivec2 low(std::numeric_limits<int>::max());
  glm::ivec2 high(std::numeric_limits<int>::lowest());
  for (const Watch& w : watches_) {
    low = glm::min(low, SquareOf(w.center - glm::vec2(w.range)));
    high = glm::max(high, SquareOf(w.center + glm::vec2(w.range)));
  }
  // Some room round the watches, so a few more rarely make the grid grow.
  gridLow_ = low - 4;
  gridSize_ = high - low + 9;
  grid_.assign(static_cast<std::size_t>(gridSize_.x) * static_cast<std::size_t>(gridSize_.y), {});
  for (std::uint32_t i = 0; i < watches_.size(); ++i) {
    const Watch& w = watches_[i];
    const glm::ivec2 a = SquareOf(w.center - glm::vec2(w.range)) - gridLow_;
    const glm::ivec2 b = SquareOf(w.center + glm::vec2(w.range)) - gridLow_;
    for (int y = a.y; y <= b.y; ++y) {
      for (int x = a.x; x <= b.x; ++x) {
        grid_[static_cast<std::size_t>(y * gridSize_.x + x)].push_back(i);
      }
    }
  }
}

void TokenMotionLog::WakeWatchers(glm::vec2 position, float reach) {
  const glm::ivec2 low = glm::max(SquareOf(position - glm::vec2(reach)) - gridLow_, glm::ivec2(0));
  const glm::ivec2 high = glm::min(SquareOf(position + glm::vec2(reach)) - gridLow_, gridSize_ - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      for (std::uint32_t i : grid_[static_cast<std::size_t>(y * gridSize_.x + x)]) {
        Watch& w = watches_[i];
        if (!w.waiting) continue;
        // The same test a query's check makes of each move, so whatever it would re-run for
        // is awake to do so.
        const float within = w.range + reach;
        const glm::vec2 d = position - w.center;
        if (glm::dot(d, d) > within * within) continue;
        w.waiting = false;
        --waiting_;
        if (engine::Component* sleeper = w.sleeper.Get()) sleeper->SetUpdateAsleep(false);
      }
    }
  }
}

}  // namespace game::match
