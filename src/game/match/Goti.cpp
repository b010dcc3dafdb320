/*
 * Moves one token through its life on the board: out of the yard, point by point along the path,
 * to the finish or back to the yard after a capture. Unlock, Move and Killed only set flags and
 * counters; StepFrame then carries the movement out over the following frames. At rest on the
 * path, moveTo is one more than the index of the token's point, and during a move initMove is the
 * point it is heading for. Changes of place or size go through NoteMoved, which records them for
 * the cells and wakes the token. When a move ends, the match driver decides whether the seat rolls
 * again or the chance passes.
 */
#include "game/match/Goti.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/CameraShake.h"
#include "game/match/ComputerAI.h"
#include "game/match/ComputerAIHandler.h"
#include "game/match/DestroyAfter.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/MatchDriver.h"
#include "game/match/MatchSounds.h"
#include "game/match/StackingSystem.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"

namespace game::match {

using game::pause::PauseMenu;

namespace {
// A resting token is listed by one cell; one passing may be listed by two for a frame.
constexpr std::size_t kCellsListingAToken = 4;
// As a plain distance this is 0.00001, small enough that a token still on its way does not count
// as arrived.
constexpr float kArrived = 1e-10f;  // squared distance at which a token stands on a point
constexpr float kMovingEffectSeconds = 1.5f;
constexpr float kWinningEffectSeconds = 5.0f;
constexpr float kExplosionSeconds = 3.0f;

float SquaredDistance(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

void ClearHandlerRoll() {
  if (ComputerAIHandler* handler = ComputerAIHandler::Instance()) handler->ClearRoll();
}

void SetSortingOrder(const engine::Ref<engine::MeshRenderer>& renderer, int order) {
  if (engine::MeshRenderer* r = renderer.Get()) r->sortingOrder = order;
}

// Publishes what this token shows now.
void Show(const Goti& goti, MatchEvent event) {
  // The colour and token number are filled in here, so callers set only the kind and its numbers.
  // Without a driver the event is dropped.
  MatchDriver* driver = MatchDriver::Instance();
  if (driver == nullptr) return;
  event.color = goti.gotiColor;
  event.token = driver->TokenIndex(goti);
  driver->Publish(std::move(event));
}

MatchEvent Of(MatchEvent::Kind kind, int from = 0, int to = 0, int number = 0) {
  MatchEvent event;
  event.kind = kind;
  event.from = from;
  event.to = to;
  event.number = number;
  return event;
}
}  // namespace

void Goti::Awake() {
  listedBy_.reserve(kCellsListingAToken);
  computerAI = engine::Ref<ComputerAI>(GetComponent<ComputerAI>());
  boxCollider = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
  if (engine::GameObject* mesh = gotiMesh.Get()) {
    initialPosition_ = mesh->transform().Position();
    initialScale_ = mesh->transform().LocalScale();
  }
  // Hops swell from this scale and return to it, so it must be taken before the first one starts.
  thisInitScale_ = transform().LocalScale();
  colliderBound_ = ColliderBound();
  initHeight = height;
  moveTo = 0;
  if (engine::MeshRenderer* t = token.Get()) defaultTokenSortingOrder = t->sortingOrder;
  if (engine::MeshRenderer* d = displayer.Get()) defaultDisplayerSortingOrder = d->sortingOrder;
}

// ---- operations -------------------------------------------------------------------------------

void Goti::Unlock() {
  // Only a token resting in its yard can leave it; a token still walking back after a capture
  // leaves the roll alone, so the die is re-armed as usual.
  if (!IsInYard()) return;
  Dice* dice = Dice::Instance();
  if (dice == nullptr || !dice->isRolled || dice->number != 6) return;
  // The walk itself happens in StepUnlocking, which ends it and clears both flags.
  isUnlocking = true;
  isMoving = true;
  WakeCells();
  m_AnimateCall = true;
  // The roll is used up as soon as the token sets off, so no second token can be moved with it.
  dice->SetRolled(false);
}

// Sets up a move that StepOnPath walks. A token on point 10 has moveTo 11; a roll of 4 sets
// initMove to 11 and moveTo to 15, so it steps over points 11, 12 and 13 and stops on 14. The
// event shows 10 to 14.
void Goti::Move(int moveIndex) {
  Dice* dice = Dice::Instance();
  if (dice == nullptr || !dice->isRolled || IsAInValidMove(moveIndex)) return;
  initMove = moveTo;
  moveTo += moveIndex;
  Show(*this, Of(MatchEvent::Kind::Moved, initMove - 1, moveTo - 1));
  isMoving = true;
  WakeCells();
  PlayMovingEffect();
  m_AnimateCall = true;
  dice->SetRolled(false);
}

// Only the state changes here; ReturnToYard walks the token home in later frames. A repeated call
// restarts nothing visible and shows no second capture. The event is published first, while the
// token still has its path state.
void Goti::Killed() {
  if (!isKilled) Show(*this, Of(MatchEvent::Kind::Captured, 0, 0, currentNodeIndex));
  initMove = 0;
  moveTo = 0;
  normalize = 0.0f;
  isMoving = false;
  isKilled = true;
  isUnlocking = false;
  isUnlocked = false;
  NoteMoved();  // cells stop seeing the token now, not only once it has moved
  WakeCells();
}

void Goti::Explode() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  const glm::vec3 here = transform().Position();
  if (!explosionEffects.empty()) {
    // The upper end is excluded, so the pick is a valid index; the list must not be empty.
    const int pick = engine::Random::Range(0, static_cast<int>(explosionEffects.size()));
    engine::GameObject& effect = SpawnTimed(
        world(), explosionEffects[static_cast<std::size_t>(pick)], here, kExplosionSeconds);
    if (auto* shake = effect.GetComponentInChildren<engine::CameraShake>()) {
      // The shake belongs to the spawned effect, which has to be told which camera to move.
      shake->cameras.push_back(gm->gameCamera);
    }
  }
  MatchSounds::Play(MatchSound::Explosion, here);
}

// Returns the first safe cell in board order within the distance, which need not be the nearest,
// or null if there is none.
StackingSystem* Goti::getSafePointCell(float length) const {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return nullptr;
  const glm::vec3 here = transform().Position();
  for (const auto& ref : gm->stackingSystem) {
    StackingSystem* cell = ref.Get();
    if (cell != nullptr && cell->IsSafePoint &&
        glm::distance(cell->transform().Position(), here) <= length) {
      return cell;
    }
  }
  return nullptr;
}

void Goti::PlayMovingEffect() {
  MatchSounds::Play(MatchSound::Step, transform().Position());
  if (movingEffect) SpawnTimed(world(), movingEffect, transform().Position(), kMovingEffectSeconds);
}

void Goti::PlayWinEffect() {
  MatchSounds::Play(MatchSound::Finish, transform().Position());
  if (winningEffect) {
    SpawnTimed(world(), winningEffect, transform().Position(), kWinningEffectSeconds);
  }
}

void Goti::PlayCheckpointSound() {
  // Without a sound player (headless) there is nothing to play, and no cell to look for.
  if (!MatchSounds::player.Get()) return;
  if (getSafePointCell(0.1f) != nullptr) {
    MatchSounds::Play(MatchSound::Checkpoint, transform().Position());
  }
}

void Goti::ActiveTheGoti() {
  const GameManager* gm = GameManager::Instance();
  if (gm != nullptr && gm->isAMission) StartCoroutine(SetMovingIndex());
}

engine::Routine Goti::SetMovingIndex() {
  // SpawnGoti starts this routine before it has finished setting the token up; the wait lets the
  // rest happen first.
  co_await engine::WaitForSeconds(0.1f);
  initMove = GetCurrentNodePointIndex();
  // Keeps the resting rule for a token that starts on the path: on point 20, moveTo becomes 21,
  // and a roll of 3 then ends on point 23.
  moveTo = initMove + 1;
  isUnlocked = true;
  SetUpdateAsleep(false);
}

// Gives the first path point closer than 0.2, or -1 without a path or a point that near.
int Goti::GetCurrentNodePointIndex() const {
  const Node* path = node.Get();
  if (path == nullptr) return -1;
  const glm::vec3 here = transform().Position();
  for (int i = 0; i < path->PointCount(); ++i) {
    if (path->HasPoint(i) && glm::distance(path->PointPosition(i), here) < 0.2f) return i;
  }
  return -1;
}

// ---- the frame --------------------------------------------------------------------------------

float Goti::ColliderBound() const {
  // Farthest reach of any collider of the token's subtree from its origin, at scale 1.
  const glm::vec3 origin = transform().Position();
  // The lower limit keeps the division at the end defined for a token scaled to zero.
  const float scale = std::max(std::abs(transform().LossyScale().x), 1e-6f);
  float bound = 0.0f;
  std::vector<const engine::Transform*> pending{&transform()};
  while (!pending.empty()) {
    const engine::Transform* t = pending.back();
    pending.pop_back();
    for (const auto& component : t->gameObject().Components()) {
      const auto* collider = dynamic_cast<const engine::Collider2D*>(component.get());
      if (collider == nullptr) continue;
      const glm::vec2 c = collider->WorldCenter();
      float extent = 0.0f;
      if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider)) {
        extent = circle->WorldRadius();
      } else if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(collider)) {
        const glm::vec3 s = box->transform().LossyScale();
        // Half the diagonal covers the box however it is turned: a 3 by 4 box reaches 2.5 from its
        // centre.
        extent = 0.5f * glm::length(glm::vec2(box->size.x * s.x, box->size.y * s.y));
      }
      bound = std::max(bound, glm::length(c - glm::vec2(origin)) + extent);
    }
    for (const engine::Transform* child : t->Children()) pending.push_back(child);
  }
  return bound / scale;
}

// Must be called after a change of position, scale or capture state, since the record made here is
// what tells others about it. The stored reach is for scale 1, so it is multiplied by the largest
// axis of the current scale.
void Goti::NoteMoved() {
  const glm::vec3 p = transform().Position();
  const glm::vec3 s = transform().LossyScale();
  const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  motion.Get().Record(GetHandle(), {p.x, p.y}, colliderBound_ * scale);
  SetUpdateAsleep(false);  // moved by someone else, it looks again
}

// Only the cells that list this token are woken, which keeps the rest of the board asleep.
void Goti::WakeCells() {
  for (const engine::Ref<StackingSystem>& ref : listedBy_) {
    if (StackingSystem* cell = ref.Get()) cell->SetUpdateAsleep(false);
  }
}

// Calling this twice with the same state changes nothing: a cell is listed at most once, and
// removing one that isn't listed is ignored.
void Goti::NoteListedBy(StackingSystem& cell, bool listed) {
  const auto it =
      std::find_if(listedBy_.begin(), listedBy_.end(),
                   [&](const engine::Ref<StackingSystem>& ref) { return ref.Get() == &cell; });
  if (listed && it == listedBy_.end()) listedBy_.emplace_back(cell);
  if (!listed && it != listedBy_.end()) listedBy_.erase(it);
}

bool Goti::StandsOn(glm::vec3 target) const {
  return SquaredDistance(transform().Position(), target) < kArrived;
}

// Moves at most maxStep in a straight line and tells whether the token has arrived. From 5 away
// with steps of 2 it covers 2, then 2, and then lands exactly on the target, so it never
// overshoots. The test for zero distance also keeps the division below defined.
bool Goti::StepTowards(glm::vec3 target, float maxStep) {
  const glm::vec3 here = transform().Position();
  const glm::vec3 delta = target - here;
  const float distance = glm::length(delta);
  if (distance <= maxStep || distance == 0.0f) {
    if (here != target) {
      transform().SetPosition(target);
      NoteMoved();
    }
    return true;
  }
  transform().SetPosition(here + delta * (maxStep / distance));
  NoteMoved();
  return SquaredDistance(transform().Position(), target) < kArrived;
}

void Goti::SetOwnScale(glm::vec3 scale) {
  // An unchanged scale must return early, because NoteMoved would wake a token that is trying to
  // rest.
  if (transform().LocalScale() == scale) return;
  transform().SetLocalScale(scale);
  NoteMoved();
}

void Goti::Update(float deltaTime) {
  if (PauseMenu::IsPaused.Get()) return;
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr) return;
  StepFrame(deltaTime, *gm, *dice);
  // At rest another frame would change nothing until something it reads changes, which wakes
  // it: the roll, the chance, the seats, a finished seat's place (GameManager::WakeTokens), its
  // cell's layout, a move.
  if (AtRest()) SetUpdateAsleep(true);
}

void Goti::StepFrame(float deltaTime, GameManager& gm, Dice& dice) {
  // Tokens lower on the board are drawn over higher ones.
  if (engine::MeshRenderer* image = token.Get()) {
    // A y of 1.5 gives -15 and a y of -2 gives 20, so the lower token is drawn later. While a
    // token leaves the yard, StepUnlocking replaces this value in the same frame.
    image->sortingOrder = static_cast<int>(image->transform().Position().y * -10.0f);
  }
  // Where a capture ends a seat, its tokens leave the board with it.
  if (rules::RuleOf(gm.gameMode).captureEndsSeat) {
    if (const WinManager* results = WinManager::Instance();
        results != nullptr && results->HasWinner(gotiColor)) {
      gameObject().SetActive(false);
      return;
    }
  }
  if (isWinned) {
    // The seat is placed once the arrival of its last token has been shown.
    if (static_cast<float>(moveTo) == maxMoves) {
      const MatchDriver* driver = MatchDriver::Instance();
      if (WinManager* results = WinManager::Instance();
          results != nullptr && driver != nullptr && driver->FinishedSeatArrived(gotiColor)) {
        results->AddWinner(gotiColor);
        // Clearing moveTo makes the test above fail from now on, so this token reports its seat
        // only once.
        moveTo = 0;
      }
    }
    return;
  }
  // A captured token does nothing but walk home, so it can't take part in a roll until it is back.
  if (isKilled) {
    ReturnToYard(deltaTime);
    return;
  }
  engine::GameObject* marker = indicator.Get();
  if (isUnlocking) StepUnlocking(deltaTime);
  // This is a separate test, not an else, because StepUnlocking may just have put the token on the
  // path, and it then takes its path step in the same frame.
  if (isUnlocked) {
    StepOnPath(deltaTime, gm, dice, marker);
  } else if (gotiColor == gm.currentGotiColor && marker != nullptr) {
    marker->SetActive(dice.isRolled && dice.number == 6);
  }
  if (marker != nullptr && !marker->ActiveInHierarchy() &&
      marker->transform().LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    marker->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (m_AnimateCall) {
    const float t = std::clamp(normalize, 0.0f, 1.0f);
    // Blends from the resting scale to initHeight on all axes: from 1 to 1.4, a normalize of 0.5
    // gives 1.2.
    SetOwnScale(thisInitScale_ + (glm::vec3(initHeight) - thisInitScale_) * t);
  }
  // A hop runs normalize from 0 up to 1 and back. Reaching 1 turns it round, and reaching 0 ends
  // it by clearing m_AnimateCall, which StepOnPath waits for before the next point.
  if (normalize >= 1.0f) {
    reverseCall = true;
  } else if (normalize <= 0.0f) {
    m_AnimateCall = false;
    reverseCall = false;
    normalize = 0.0f;
  }
}

void Goti::ReturnToYard(float deltaTime) {
  engine::GameObject* spot = gotiUnlockPosition.Get();
  // Without a yard spot the token counts its present place as home and is back at once.
  const glm::vec3 home = spot != nullptr ? spot->transform().Position() : transform().Position();
  StepTowards(home, UnlockingSpeed * deltaTime);
  if (engine::GameObject* mesh = gotiMesh.Get()) {
    engine::Transform& t = mesh->transform();
    if (t.LocalPosition() != glm::vec3(0.0f)) t.SetLocalPosition(glm::vec3(0.0f));
    if (t.LocalScale() != glm::vec3(1.0f)) t.SetLocalScale(glm::vec3(1.0f));
  }
  if (!StandsOn(home)) return;
  // The computer may have been waiting for this token, so its roll is cleared only when the walk
  // is over.
  ClearHandlerRoll();
  isMoving = false;
  isUnlocking = false;
  initHeight = height;
  if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
  isKilled = false;
  NoteMoved();  // back on the board for the cells
  Show(*this, Of(MatchEvent::Kind::BackInYard));
}

void Goti::StepUnlocking(float deltaTime) {
  SetSortingOrder(token, defaultTokenSortingOrder + 1);
  SetSortingOrder(displayer, defaultDisplayerSortingOrder + 2);
  const Node* path = node.Get();
  // moveTo is 0 for a token in the yard, set by Awake or Killed, so this is the first point of the
  // path.
  const glm::vec3 start = path != nullptr ? path->PointPosition(moveTo) : transform().Position();
  const bool arrived = StepTowards(start, UnlockingSpeed * deltaTime);
  normalize += (reverseCall ? -deltaTime : deltaTime) * unlockingAnimationSpeed;
  initHeight = unlockingHeight;
  if (!arrived) return;
  ClearHandlerRoll();
  Dice::canRoll = true;
  isMoving = false;
  // With normalize at 0, the end of StepFrame restores the resting scale and ends the swell in
  // this same frame.
  normalize = 0.0f;
  initHeight = height;
  // moveTo goes from 0 to 1 for a token on point 0, which is what Move expects of a resting token.
  moveTo += 1;
  Show(*this, Of(MatchEvent::Kind::LeftYard));
  isUnlocking = false;
  isUnlocked = true;
  SetSortingOrder(token, defaultTokenSortingOrder);
  SetSortingOrder(displayer, defaultDisplayerSortingOrder);
}

void Goti::StepOnPath(float deltaTime, GameManager& gm, Dice& dice, engine::GameObject* marker) {
  const bool movable = dice.isRolled && CanUse(dice.number);
  // Cells are woken only when the answer changes; doing it each frame would keep them from
  // sleeping.
  if (movable != canMove) {
    canMove = movable;
    WakeCells();
  }
  const Node* path = node.Get();
  if (moveTo != initMove && isMoving && path != nullptr) {
    resetMoves = false;
    const bool onPoint = StepTowards(path->PointPosition(initMove), Speed * deltaTime);
    // Half of the hop's advance before a new step may begin and half after, so a hop runs at
    // moveAnimationSpeed and the token leaves each point only once the last hop has ended.
    const float halfHop = 0.5f * moveAnimationSpeed * deltaTime;
    if (m_AnimateCall) normalize += reverseCall ? -halfHop : halfHop;
    // The next step needs both the point reached and the last hop ended, so the slower of the two
    // sets the pace.
    if (onPoint && !m_AnimateCall) {
      PlayMovingEffect();
      m_AnimateCall = true;
      normalize = 0.0f;
      initMove += 1;
    }
    if (m_AnimateCall) normalize += reverseCall ? -halfHop : halfHop;
  }
  glm::vec3 restingPoint;
  // moveTo - 1 is the point the move ends on. The move ends as soon as the token stands there,
  // even in mid-hop, and resetMoves keeps EndMove from running again until another move begins.
  if (!resetMoves && path != nullptr && path->TryGetPointPosition(moveTo - 1, restingPoint) &&
      StandsOn(restingPoint)) {
    EndMove(gm, dice);
  }
  if (gotiColor == gm.currentGotiColor && marker != nullptr) marker->SetActive(canMove);
}

void Goti::EndMove(GameManager& gm, Dice& dice) {
  Dice::canRoll = true;
  if (static_cast<float>(moveTo) == maxMoves && !isWinned) {
    PlayWinEffect();
    isWinned = true;
  }
  normalize = 0.0f;
  PlayCheckpointSound();
  isMoving = false;
  // The driver says what the action does to the chance; the controller hands it over.
  MatchDriver* driver = MatchDriver::Instance();
  const MatchDriver::HandOver handOver =
      driver != nullptr ? driver->ResolveArrival() : MatchDriver::HandOver{};
  // A further roll keeps the chance and lets the computer roll again at once; a pass hands it on
  // after a quarter of a second. In both cases the token stops being movable.
  if (handOver.rollsAgain) {
    canMove = false;
    ClearHandlerRoll();
  } else if (handOver.passes) {
    gm.HandChanceTo(handOver.next, 0.25f);
    canMove = false;
  }
  // Move has already used up the roll, but this call also wakes the tokens that read it, so they
  // look at the new state.
  dice.SetRolled(false);
  resetMoves = true;
}

bool Goti::PlayedByComputer() const {
  const ComputerAI* ai = computerAI.Get();
  return ai != nullptr && ai->isWorking;
}

void Goti::OnMouseDown() {
  if (PauseMenu::IsPaused.Get()) return;
  const GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || gotiColor != gm->currentGotiColor) return;
  MatchDriver* driver = MatchDriver::Instance();
  // A yard token's tap is submitted whatever the die shows, as Unlock does nothing unless a six
  // waits. On the path, canMove must hold, which StepOnPath keeps up to date with the roll.
  if (driver != nullptr && (IsInYard() || (isUnlocked && canMove))) {
    driver->Submit(MatchDriver::Command::Move(*this, record::CommandSource::Player));
  }
}

}  // namespace game::match
