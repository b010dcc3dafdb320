#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/match/MatchTypes.h"
#include "game/match/TokenMotionLog.h"

namespace game::match {

class Goti;

// Layout settings that apply from a number of tokens on the cell on.
struct ValueAssigner {
  int countAt = 0;
  glm::vec3 offset{0.0f};
  float cellSize = 0.75f;
};

// One board square where tokens meet: finds the tokens on it every frame, tells them its cell
// number and whether it is a safe point and lays them out inside the square. Captures are the
// match driver's (MatchDriver::ResolveArrival), decided by the rules, not by what a cell finds.
class StackingSystem : public engine::Component {
 public:
  bool IsSafePoint = false;
  int currentNodeIndex = 0;  // the cell number, read from the object's name
  engine::LayerMask detectingLayer = engine::kAllLayers;
  float detectingRange = 1.0f;
  int gridSize = 1;
  glm::vec3 paddingOffset{0.0f};
  std::vector<ValueAssigner> assigner;
  float spacing = 1.0f;
  float cellSize = 0.75f;
  std::vector<engine::Ref<Goti>> gotis;
  bool _CalculateNodeIndex = false;

  void Awake() override;
  void Update(float) override { UpdateStacking(); }

  void CalculateNodeIndex();
  // Lays out the tokens found last frame if the list or anything the layout reads has changed
  // since the last layout, then finds the tokens on the cell again. Most cells are empty and
  // see no token move: they only check that here.
  // An empty cell, or one whose tokens all rest on the board and are laid out, then sleeps
  // until a token moves within its reach; a change of its tokens' state or of the chance wakes it
  // too (GameManager::WakeCellsHoldingTokens).
  void UpdateStacking() {
    const std::uint64_t key = LayoutKey();
    if (layoutStale_ || key != laidOutKey_) {
      layoutStale_ = false;
      laidOutKey_ = key;
      ApplyLayoutSettings();
      if (!gotis.empty()) LayOutTokens();
    }
    if (!queried_ || queriedStamp_ != motion_->Stamp() ||
        queriedVersion_ != transform_->WorldVersion()) {
      RefreshTokens();
    }
    if (gotis.empty() || (!layoutStale_ && AllTokensRest())) SleepWhileNothingMoves();
  }
  // Finds the tokens on the cell at once after a move has ended (GameManager::RefreshCellsAfterMove
  // asks only the cells where the variant resolves a landing). Inline: most of the board's cells
  // are asleep and only take the stamp, at every end of a move.
  void RefreshAfterMove() {
    // Asleep, the cell was empty or held resting tokens, and no token has moved within its reach
    // since: it still holds what it held, and the query would only say so. It notes that it has
    // seen the motion so far, as that query would.
    if (UpdateAsleep() && queried_ && queriedVersion_ == transform_->WorldVersion()) {
      queriedStamp_ = motion_->Observe();
      return;
    }
    // Against where the tokens stand now: the token that has just arrived may have been beyond
    // the query's reach at the last query when frames are long.
    RefreshTokens();
  }

 private:
  void ApplyLayoutSettings() {
    const int count = static_cast<int>(gotis.size());
    for (const ValueAssigner& entry : assigner) {
      if (count >= entry.countAt) {
        paddingOffset = entry.offset;
        cellSize = entry.cellSize;
      }
    }
  }
  void LayOutTokens();
  // What the layout reads besides the list itself: the chance and, per token, whether it is on
  // the board, moving or movable with the roll. A change of the list marks the layout stale.
  std::uint64_t LayoutKey() const;
  void LayOut(Goti& goti, int position, GotiColor currentColor);
  void FindTokens();
  // Keeps the list's first `count` tokens listed and drops the rest, noting each token's change.
  void KeepListed(std::size_t count);
  // The token a detector found by the query belongs to. A detector never changes token, so each
  // is looked up in its parents once and then kept (detectorOwners_).
  Goti* TokenOf(engine::Collider2D& detector);

  // Re-runs the query unless the tokens' motion since the last one cannot have changed it.
  void RefreshTokens();
  // No token in the list moves or walks home after a capture (true of an empty list).
  bool AllTokensRest() const;
  void SleepWhileNothingMoves();

  // The world's token motion log (world storage: it outlives every object of the world).
  TokenMotionLog* motion_ = nullptr;
  const engine::Transform* transform_ = nullptr;  // this cell's own, cached for the frame check
  // The token motion stamp and this cell's transform version at the last query.
  bool queried_ = false;
  std::uint64_t queriedStamp_ = 0;
  std::uint32_t queriedVersion_ = 0;
  std::uint32_t watch_ = TokenMotionLog::kNoWatch;
  bool layoutStale_ = true;
  std::uint64_t laidOutKey_ = 0;
  struct DetectorOwner {
    engine::Handle detector;
    engine::Ref<Goti> token;
  };
  std::vector<DetectorOwner> detectorOwners_;
};

}  // namespace game::match
