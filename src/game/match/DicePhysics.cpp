/*
 * Drives the die's roll with a timer that runs while the die is marked as rolling. During the roll
 * the die takes a random turn each frame while a swell factor climbs and then falls. When the time
 * is up the match driver settles the roll, and the die turns to the settled face. Once the die no
 * longer rolls, the component sleeps until the next tumble.
 */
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

void DicePhysics::Start() {
  if (const GameManager* gm = GameManager::Instance(); gm != nullptr && gm->blitZLudo) {
    diceRotationTime.ActionTime = kBlitzRollSeconds;
  }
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
    // With the default values, a 0.5 s roll climbs to 0.75 at 0.25 s, a scale of 1.375, then falls
    // back towards 0.
    normalize += (scaleOn ? -deltaTime : deltaTime) * scaleLerpSpeed;
    if (elapsed > diceRotationTime.ActionTime) {
      // Settling comes first because the face below is read from the die's number.
      if (MatchDriver* driver = MatchDriver::Instance()) driver->Settle();
      const auto face = static_cast<std::size_t>(std::clamp(dice->number, 1, 6) - 1);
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
  // At rest the die keeps this scale and turn until the next tumble wakes the animation.
  if (!dice->isRolling) dice->SleepUntilTumble(*this);
}

}  // namespace game::match
