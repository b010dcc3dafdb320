#include "game/match/DicePhysics.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/MatchDriver.h"
#include "game/pause/PauseMenu.h"

namespace game::match {

using engine::Random;

namespace {
int DrawSixLimit() {
  return Random::Range(7, 9);
}
}  // namespace

void DicePhysics::Awake() {
  sixOnRandom = DrawSixLimit();
}

void DicePhysics::Start() {
  if (const GameManager* gm = GameManager::Instance(); gm != nullptr && gm->blitZLudo) {
    diceRotationTime.ActionTime = 0.2f;
  }
}

int DicePhysics::DrawNumber() {
  const Dice& dice = *Dice::Instance();
  const float drawn = Random::Range(dice.DiceNumbers.min, dice.DiceNumbers.max);
  // The generator's float range includes its upper end; the die's maximum is exclusive.
  const int highest = static_cast<int>(dice.DiceNumbers.max) - 1;
  return std::min(static_cast<int>(drawn), highest);
}

void DicePhysics::Update(float deltaTime) {
  if (game::pause::PauseMenu::IsPaused.Get()) return;
  Dice* dice = Dice::Instance();
  if (dice == nullptr) return;
  if (dice->isRolling) {
    diceRotationTime.MinActionTime += deltaTime;
    const float elapsed = diceRotationTime.MinActionTime;
    // Swells during the first half of the roll, shrinks back during the second.
    if (elapsed > diceRotationTime.ActionTime * 0.5f) scaleOn = true;
    normalize += (scaleOn ? -deltaTime : deltaTime) * scaleLerpSpeed;
    if (elapsed > diceRotationTime.ActionTime) {
      int settled = DrawNumber();
      rolledTime = settled == 6 ? 0 : rolledTime + 1;
      if (rolledTime == sixOnRandom) {
        settled = 6;
        rolledTime = 0;
        sixOnRandom = DrawSixLimit();
      }
      if (MatchDriver* driver = MatchDriver::Instance()) driver->Settle(settled);
      const auto face = static_cast<std::size_t>(std::clamp(settled, 1, 6) - 1);
      transform().SetLocalRotation(glm::quat(glm::radians(diceRotations[face])));
      scaleOn = false;
      diceRotationTime.MinActionTime = 0.0f;
    } else {
      transform().SetLocalRotation(Random::rotationUniform());
    }
  }
  const float t = std::clamp(normalize, 0.0f, 1.0f);
  const glm::vec3 scale = scaleOnStart + (scaleOnMoving - scaleOnStart) * t;
  if (transform().LocalScale() != scale) transform().SetLocalScale(scale);
  normalize = t;
}

}  // namespace game::match
