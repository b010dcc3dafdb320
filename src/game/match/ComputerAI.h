#pragma once

#include <bitset>
#include <vector>

#include "engine/core/Component.h"

namespace game::match {

class Goti;

// Scores its token's situation for the computer player once the die has settled while its seat
// has the chance: a risk and an advantage, from the cell numbers around the token. It sleeps
// while its seat waits for the chance, and for good on a person's token.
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

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  // The cell numbers of the opposing tokens, gathered once per evaluation: the board's numbers
  // as bits, any other in a list (its capacity kept).
  void GatherOpposingCells(const Goti& own);
  bool OpposingTokenOn(int nodeIndex) const;
  static constexpr int kCellBits = 128;
  static constexpr std::size_t kTokensOnABoard = 16;
  std::bitset<kCellBits> opposingCells_;
  std::vector<int> otherOpposingCells_;
};

}  // namespace game::match
