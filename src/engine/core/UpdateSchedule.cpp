#include "engine/core/UpdateSchedule.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Room reserved with the first component, so that components started later (timed effects, in
// frames that make no object) do not make the lists grow.
constexpr std::size_t kOrdersAtFirst = 8;
constexpr std::size_t kPlacesAtFirst = 256;

constexpr std::uint64_t BitOf(std::uint32_t place) {
  return std::uint64_t{1} << (place % 64);
}
}  // namespace

void UpdateSchedule::Add(Component& c) {
  assert(!running_ && "components start outside the update pass");
  if (groups_.capacity() == 0) {
    groups_.reserve(kOrdersAtFirst);
    ready_.resize(kOrdersAtFirst);
    for (Group& group : ready_) {
      group.members.reserve(kPlacesAtFirst);
      group.awake.reserve(kPlacesAtFirst / 64);
    }
  }
  auto at = std::lower_bound(groups_.begin(), groups_.end(), c.executionOrder_,
                             [](const Group& g, int order) { return g.order < order; });
  if (at == groups_.end() || at->order != c.executionOrder_) {
    // A new execution order: the groups after it move up one.
    Group group;
    if (!ready_.empty()) {
      group = std::move(ready_.back());
      ready_.pop_back();
    }
    group.order = c.executionOrder_;
    at = groups_.insert(at, std::move(group));
    for (auto g = at + 1; g != groups_.end(); ++g) {
      for (Component* member : g->members) {
        if (member != nullptr) ++member->updateGroup_;
      }
    }
  }
  Group& group = *at;
  c.updateGroup_ = static_cast<std::uint32_t>(at - groups_.begin());
  c.updatePlace_ = static_cast<std::uint32_t>(group.members.size());
  group.members.push_back(&c);
  if (group.awake.size() * 64 < group.members.size()) group.awake.push_back(0);
  if (!c.updateAsleep_) group.awake[c.updatePlace_ / 64] |= BitOf(c.updatePlace_);
}

void UpdateSchedule::Remove(Component& c) {
  Group& group = groups_[c.updateGroup_];
  group.awake[c.updatePlace_ / 64] &= ~BitOf(c.updatePlace_);
  group.members[c.updatePlace_] = nullptr;
  ++group.removed;
  if (!running_ && ManyRemoved(group)) Compact(group);
}

void UpdateSchedule::SetAwake(Component& c, bool awake) {
  std::uint64_t& word = groups_[c.updateGroup_].awake[c.updatePlace_ / 64];
  if (awake) {
    word |= BitOf(c.updatePlace_);
  } else {
    word &= ~BitOf(c.updatePlace_);
  }
}

void UpdateSchedule::Run(float deltaTime) {
  running_ = true;
  for (const Group& group : groups_) {
    for (std::size_t word = 0; word < group.awake.size(); ++word) {
      // The word is read again after each update: one may wake or send to sleep any other.
      std::uint64_t passed = 0;  // the places of this word up to the last one updated
      while (const std::uint64_t due = group.awake[word] & ~passed) {
        const int bit = std::countr_zero(due);
        passed = bit == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << bit) - 1;
        Component& c = *group.members[word * 64 + static_cast<std::size_t>(bit)];
        if (c.enabled_ && !c.IsDestroyPending() && c.owner_->ActiveInHierarchy()) {
          c.Update(deltaTime);
        }
      }
    }
  }
  running_ = false;
  for (Group& group : groups_) {
    if (ManyRemoved(group)) Compact(group);
  }
}

void UpdateSchedule::Compact(Group& group) {
  std::uint32_t kept = 0;
  std::fill(group.awake.begin(), group.awake.end(), 0);
  for (Component* member : group.members) {
    if (member == nullptr) continue;
    member->updatePlace_ = kept;
    group.members[kept] = member;
    if (!member->updateAsleep_) group.awake[kept / 64] |= BitOf(kept);
    ++kept;
  }
  group.members.resize(kept);
  group.awake.resize((kept + 63) / 64);
  group.removed = 0;
}

}  // namespace engine
