#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/match/MatchTypes.h"

namespace game::match {

// Animates a roll: tumbles and swells the die, asks the match driver for the number when the
// tumble ends and turns the die to show it. Updates first of all, so the die (Dice) counts a
// roll in the same frame it settles. Between rolls it sleeps.
class DicePhysics : public engine::Component {
 public:
  static constexpr int kExecutionOrder = -200;

  float normalize = 0.0f;
  // How long a roll turns the die before it settles, out of Blitz and in it.
  static constexpr float kRollSeconds = 0.5f;
  static constexpr float kBlitzRollSeconds = 0.2f;
  UniversalTiming diceRotationTime{kRollSeconds};
  // Euler angles in degrees showing face n at entry n - 1.
  std::array<glm::vec3, 6> diceRotations{};
  float scaleLerpSpeed = 3.0f;
  glm::vec3 scaleOnStart{1.0f};
  glm::vec3 scaleOnMoving{1.5f};
  bool scaleOn = false;

  void Start() override;
  void Update(float deltaTime) override;
};

}  // namespace game::match
