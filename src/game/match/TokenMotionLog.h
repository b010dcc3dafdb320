#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game::match {

class Goti;

// Where tokens have moved. A cell's overlap query can only find something new when a token
// it found last time has moved, or a token has moved to within its reach; cells ask this log
// and re-run their query only then.
class TokenMotionLog {
 public:
  struct Entry {
    std::uint64_t stamp;
    engine::Handle token;
    glm::vec2 position;
    float reach;  // the token's colliders lie within this distance of its position
  };

  std::uint64_t Stamp() const { return stamp_; }
  // Counts every Record, also those merged into the last entry.
  std::uint64_t Changes() const { return changes_; }
  // The stamp a query made now reflects; queries must take their stamp here.
  std::uint64_t Observe() {
    observed_ = stamp_;
    return stamp_;
  }
  // A token's transform or activity changed; it now stands at `position`.
  void Record(engine::Handle token, glm::vec2 position, float reach);
  // Could a query of `range` around `center`, made at stamp `since` and finding `found`,
  // find something else now?
  bool MayHaveChanged(std::uint64_t since, glm::vec2 center, float range,
                      const std::vector<engine::Ref<Goti>>& found) const;

  // Lets `sleeper`'s Update sleep until a token is recorded within `range` of `center` (its
  // reach included); that Record wakes it. A component has one watch; asking again replaces it.
  // Returns the watch's number, which the component passes back next time.
  std::uint32_t SleepUntilMotion(engine::Component& sleeper, std::uint32_t watch, glm::vec2 center,
                                 float range);
  static constexpr std::uint32_t kNoWatch = UINT32_MAX;

 private:
  struct Watch {
    engine::Ref<engine::Component> sleeper;
    glm::vec2 center{0.0f};
    float range = 0.0f;
    bool waiting = false;
  };
  void WakeWatchers(glm::vec2 position, float reach);
  // Grid squares of kSquare world units; each lists the watches whose reach touches it.
  static constexpr float kSquare = 1.0f;
  glm::ivec2 SquareOf(glm::vec2 p) const;
  void AddToGrid(std::uint32_t watch);
  void RebuildGrid();

  std::vector<Watch> watches_;
  std::vector<std::vector<std::uint32_t>> grid_;
  glm::ivec2 gridLow_{0};
  glm::ivec2 gridSize_{0};
  std::uint32_t waiting_ = 0;  // watches now waiting

  static constexpr std::size_t kCapacity = 512;
  std::vector<Entry> entries_;  // ascending stamps
  std::uint64_t stamp_ = 0;
  std::uint64_t floor_ = 0;     // entries up to this stamp have been dropped
  std::uint64_t observed_ = 0;  // the newest stamp any query has taken
  std::uint64_t changes_ = 0;
  // Box round every entry after `boxSince_` (each grown by its reach), as of `boxChanges_`: most
  // cells lie far outside it and need not look at the entries one by one.
  mutable std::uint64_t boxSince_ = ~std::uint64_t{0};
  mutable std::uint64_t boxChanges_ = 0;
  mutable glm::vec2 boxLow_{0.0f};
  mutable glm::vec2 boxHigh_{0.0f};
};

}  // namespace game::match
