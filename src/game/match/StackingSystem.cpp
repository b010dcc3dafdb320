#include "game/match/StackingSystem.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"

namespace game::match {

namespace {
constexpr std::size_t kTokensOnABoard = 16;

// Writes only what changed, so meshes that stay put keep their cached world values; a token
// whose mesh moves wakes to draw in its new order.
void PlaceMesh(Goti& goti, engine::Transform& mesh, glm::vec3 localPosition) {
  if (mesh.LocalPosition() == localPosition) return;
  mesh.SetLocalPosition(localPosition);
  goti.SetUpdateAsleep(false);
}

void PlaceMesh(Goti& goti, engine::Transform& mesh, glm::vec3 localPosition, glm::vec3 scale) {
  PlaceMesh(goti, mesh, localPosition);
  if (mesh.LocalScale() != scale) mesh.SetLocalScale(scale);
}

void SetTapTarget(Goti& goti, bool enabled) {
  if (engine::BoxCollider2D* box = goti.boxCollider.Get()) box->SetEnabled(enabled);
}

// A captured token walking back to its yard is off the board: no cell's query finds it, so no
// cell counts it, lays it out, captures it or lets it capture until it rests in the yard. The
// list laid out is the last query's, which may hold a token captured since.
Goti* OnTheBoard(const engine::Ref<Goti>& ref) {
  Goti* goti = ref.Get();
  return goti != nullptr && !goti->isKilled ? goti : nullptr;
}
}  // namespace

void StackingSystem::Awake() {
  motion_ = &Goti::motion.Get();
  transform_ = &transform();
  CalculateNodeIndex();
  gotis.clear();
  gotis.reserve(kTokensOnABoard);  // the per-frame query never allocates
  detectorOwners_.reserve(kTokensOnABoard);
}

void StackingSystem::CalculateNodeIndex() {
  const std::string& name = gameObject().Name();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size()) {
    engine::Debug::LogWarning("cell \"{}\" has no cell number in its name; using 0", name);
    number = 0;
  }
  currentNodeIndex = number;
}

void StackingSystem::LayOut(Goti& goti, int position, GotiColor currentColor) {
  goti.OnSafePoint = IsSafePoint;
  engine::GameObject* meshObject = goti.gotiMesh.Get();
  if (meshObject == nullptr) return;
  engine::Transform& mesh = meshObject->transform();
  if (goti.isMoving) {
    PlaceMesh(goti, mesh, glm::vec3(0.0f));
    return;
  }
  const int rows = gridSize < 1 ? 1 : gridSize;
  const glm::vec3 slot{paddingOffset.x + spacing * static_cast<float>(position / rows),
                       paddingOffset.y + spacing * static_cast<float>(position % rows),
                       paddingOffset.z};
  const bool ofCurrentSeat = goti.gotiColor == currentColor;
  if (goti.canMove && ofCurrentSeat) {
    SetTapTarget(goti, true);
    PlaceMesh(goti, mesh, glm::vec3(0.0f), glm::vec3(1.0f));
  } else if (goti.canMove) {
    SetTapTarget(goti, false);
    if (gotis.size() > 1) PlaceMesh(goti, mesh, slot, glm::vec3(0.5f));
  } else {
    PlaceMesh(goti, mesh, slot, glm::vec3(cellSize));
  }
}

void StackingSystem::LayOutTokens() {
  const GameManager* gm = GameManager::Instance();
  const GotiColor current = gm != nullptr ? gm->currentGotiColor : GotiColor::White;
  for (std::size_t i = 0; i < gotis.size(); ++i) {
    if (Goti* goti = OnTheBoard(gotis[i])) LayOut(*goti, static_cast<int>(i), current);
  }
}

std::uint64_t StackingSystem::LayoutKey() const {
  const GameManager* gm = GameManager::Instance();
  std::uint64_t key = gm != nullptr ? static_cast<std::uint64_t>(gm->currentGotiColor) + 1 : 0;
  for (const engine::Ref<Goti>& ref : gotis) {
    const Goti* goti = OnTheBoard(ref);
    const std::uint64_t state =
        goti == nullptr ? 0 : 1u | (goti->isMoving ? 2u : 0u) | (goti->canMove ? 4u : 0u);
    key = key << 3 | state;  // a cell holds at most the 16 tokens of a board: 3 x 16 + 3 bits
  }
  return key;
}

void StackingSystem::RefreshTokens() {
  TokenMotionLog& motion = *motion_;
  const engine::Transform& t = *transform_;
  const std::uint32_t version = t.WorldVersion();
  if (queried_ && queriedStamp_ == motion.Stamp() && queriedVersion_ == version) return;
  const glm::vec3 here = t.Position();
  if (!queried_ || queriedVersion_ != version ||
      motion.MayHaveChanged(queriedStamp_, {here.x, here.y}, detectingRange, gotis)) {
    FindTokens();
  } else {
    queriedStamp_ = motion.Observe();  // the same query would find the same tokens
  }
}

bool StackingSystem::AllTokensRest() const {
  for (const engine::Ref<Goti>& ref : gotis) {
    const Goti* goti = OnTheBoard(ref);
    if (goti == nullptr || goti->isMoving) return false;
  }
  return true;
}

void StackingSystem::SleepWhileNothingMoves() {
  const glm::vec3 here = transform_->Position();
  watch_ = motion_->SleepUntilMotion(*this, watch_, {here.x, here.y}, detectingRange);
}

void StackingSystem::FindTokens() {
  queried_ = true;
  queriedStamp_ = motion_->Observe();
  queriedVersion_ = transform_->WorldVersion();
  layoutStale_ = true;
  const glm::vec3 here = transform_->Position();
  const auto& found =
      world().physics().OverlapCircleAll({here.x, here.y}, detectingRange, detectingLayer);
  // Mostly the query finds the list it had, in its order: those tokens stay listed as they are.
  // From the first token that differs, the list is made again from what the query finds.
  std::size_t kept = 0;
  bool same = true;
  for (engine::Collider2D* collider : found) {
    Goti* goti = TokenOf(*collider);
    if (goti == nullptr || goti->isKilled) continue;
    goti->currentNodeIndex = currentNodeIndex;
    if (same && kept < gotis.size() && gotis[kept].GetHandle() == goti->GetHandle()) {
      ++kept;
      continue;
    }
    if (same) {
      same = false;
      if (kept != gotis.size()) KeepListed(kept);
    }
    gotis.emplace_back(*goti);
    goti->NoteListedBy(*this, true);
  }
  if (same && kept != gotis.size()) KeepListed(kept);
  // Found between its frames (a capture check): it lays its tokens out from the next frame on.
  if (!gotis.empty()) SetUpdateAsleep(false);
}

void StackingSystem::KeepListed(std::size_t count) {
  // A token may stand in the list twice (two of its detectors found): every dropped one is
  // noted off, then the kept ones noted again.
  for (const engine::Ref<Goti>& ref : gotis) {
    if (Goti* goti = ref.Get()) goti->NoteListedBy(*this, false);
  }
  gotis.resize(count);
  for (const engine::Ref<Goti>& ref : gotis) {
    if (Goti* goti = ref.Get()) goti->NoteListedBy(*this, true);
  }
}

Goti* StackingSystem::TokenOf(engine::Collider2D& detector) {
  const engine::Handle handle = detector.GetHandle();
  for (const DetectorOwner& known : detectorOwners_) {
    if (known.detector != handle) continue;
    Goti* goti = known.token.Get();
    return goti != nullptr && !goti->IsDestroyPending() ? goti : nullptr;
  }
  Goti* goti = detector.gameObject().GetComponentInParent<Goti>();
  if (goti != nullptr) detectorOwners_.push_back({handle, engine::Ref<Goti>(*goti)});
  return goti;
}

}  // namespace game::match
