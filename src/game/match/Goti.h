#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/WorldStatic.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/match/MatchTypes.h"
#include "game/match/Node.h"
#include "game/match/TokenMotionLog.h"

namespace game::match {

class ComputerAI;
class Dice;
class GameManager;
class StackingSystem;

// One playing token: waits in its yard, leaves it on a six, walks its colour's path point by
// point with a hop at every point, is sent back when captured and finishes on the final point.
class Goti : public engine::Component {
 public:
  engine::Ref<ComputerAI> computerAI;
  engine::Ref<engine::BoxCollider2D> boxCollider;  // the tap target
  engine::Ref<engine::MeshRenderer> token;         // the token's image
  engine::Ref<engine::GameObject> tokenHolder;
  engine::Ref<engine::MeshRenderer> displayer;  // drawn with the token; raised while unlocking
  int defaultTokenSortingOrder = 0;
  int defaultDisplayerSortingOrder = 0;
  GotiColor gotiColor = GotiColor::White;
  bool isKilled = false;
  bool isWinned = false;
  bool isUnlocking = false;
  bool isUnlocked = false;
  bool isMoving = false;
  bool canMove = false;
  bool OnSafePoint = false;
  engine::Ref<engine::GameObject> gotiUnlockPosition;  // the yard spot
  engine::Ref<engine::GameObject> indicator;
  engine::Ref<Node> node;
  float Speed = 8.0f;
  float UnlockingSpeed = 8.0f;
  bool resetMoves = false;
  int initMove = 0;
  int currentNodeIndex = 0;
  int moveTo = 0;
  float maxMoves = 57.0f;
  engine::Ref<engine::GameObject> gotiMesh;  // the visible mesh, a child of the token
  float moveAnimationSpeed = 7.0f;
  float unlockingAnimationSpeed = 6.0f;
  float normalize = 0.0f;
  float initHeight = 2.0f;
  float height = 2.0f;
  float unlockingHeight = 4.0f;
  bool m_AnimateCall = false;
  bool reverseCall = false;
  engine::Prefab movingEffect;
  engine::Prefab winningEffect;
  std::vector<engine::Prefab> explosionEffects;
  float explosionRadius = 1.5f;

  // Every change of a token's transform or activity, so cells can skip overlap queries that
  // could not find anything new.
  static inline engine::WorldStatic<TokenMotionLog> motion{TokenMotionLog()};

  bool IsMoving() const { return isMoving; }
  // Whether the computer plays this token's seat.
  bool PlayedByComputer() const;
  bool CanMove() const { return canMove; }
  bool IsWinned() const { return isWinned; }
  int MoveTo() const { return moveTo; }
  bool IsUnlocked() const { return isUnlocked; }
  engine::GameObject* GotiMesh() const { return gotiMesh.Get(); }
  glm::vec3 InitialPosition() const { return initialPosition_; }
  glm::vec3 InitialScale() const { return initialScale_; }
  // In its yard: not leaving it, not on the path, not walking back, not finished.
  bool IsInYard() const { return !isUnlocking && !isUnlocked && !isKilled && !isWinned; }
  // Unlocked and the number keeps it within its path.
  bool CanUse(int number) const {
    return isUnlocked && maxMoves >= static_cast<float>(moveTo + number);
  }

  void Unlock();
  void Move(int moveIndex);
  bool IsAInValidMove(int moveIndex) const {
    return maxMoves < static_cast<float>(moveTo + moveIndex);
  }
  void Killed();
  // The explosion's effect and sound (what it sends home is the match driver's decision).
  void Explode();
  StackingSystem* getSafePointCell(float length) const;
  void PlayMovingEffect();
  void PlayWinEffect();
  void PlayCheckpointSound();
  void SetUnlockingSpeed(float speed) { unlockingAnimationSpeed = speed; }
  void ActiveTheGoti();
  int GetCurrentNodePointIndex() const;

  // Records a change of the token's transform in `motion`; whoever moves a token other than
  // the token itself (set-up code, tests) calls it afterwards.
  void NoteMoved();
  // The cells whose token list holds this token (kept by the cells' queries): a change of the
  // token's state wakes them.
  void NoteListedBy(StackingSystem& cell, bool listed);

  void Awake() override;
  void Update(float deltaTime) override;
  void OnMouseDown() override;
  void OnEnable() override { NoteMoved(); }
  void OnDisable() override { NoteMoved(); }

 private:
  // A finished token only waits for its seat's place; any other rests when it neither walks
  // nor hops.
  bool AtRest() const {
    return isWinned || (!isMoving && !isUnlocking && !isKilled && !m_AnimateCall && !reverseCall &&
                        normalize == 0.0f);
  }
  void StepFrame(float deltaTime, GameManager& gm, Dice& dice);
  // The token's moving, movable or captured state changed: the cells that list it look again.
  void WakeCells();

  engine::Routine SetMovingIndex();
  void ReturnToYard(float deltaTime);
  void StepUnlocking(float deltaTime);
  void StepOnPath(float deltaTime, GameManager& gm, Dice& dice, engine::GameObject* marker);
  void EndMove(GameManager& gm, Dice& dice);
  // Moves the token towards a point by at most maxStep; true once it stands on it.
  bool StepTowards(glm::vec3 target, float maxStep);
  bool StandsOn(glm::vec3 target) const;
  void SetOwnScale(glm::vec3 scale);
  float ColliderBound() const;

  glm::vec3 initialPosition_{0.0f};
  glm::vec3 initialScale_{1.0f};
  glm::vec3 thisInitScale_{1.0f};
  float colliderBound_ = 0.0f;  // reach of the token's colliders at scale 1
  std::vector<engine::Ref<StackingSystem>> listedBy_;
};

}  // namespace game::match
