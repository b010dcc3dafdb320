#pragma once

#include "engine/core/Component.h"

namespace game::match {

class Goti;

// Scores its token's situation for the computer player once the die has settled while its seat
// has the chance: a risk and an advantage, from the cell numbers around the token. It sleeps
// while its seat waits for the chance.
class ComputerAI : public engine::Component {
 public:
  engine::Ref<Goti> goti;
  bool isWorking = false;  // the token belongs to a computer seat
  float risk = 0.0f;
  float advantage = 0.0f;
  bool Calculated = false;

  float Risk() const { return risk; }
  float Advantage() const { return advantage; }

  void CalculateEvaluation();
  // The opposing token found last (in spawning order) on the cell with that number.
  Goti* getTokenAtNode(int nodeIndex) const;

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace game::match
