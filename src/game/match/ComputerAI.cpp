#include "game/match/ComputerAI.h"

#include <algorithm>

#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"

namespace game::match {

void ComputerAI::Awake() {
  goti = engine::Ref<Goti>(GetComponent<Goti>());
  // Room for every opposing token of a board (the yards' cells are off the bits), so no
  // evaluation allocates.
  otherOpposingCells_.reserve(kTokensOnABoard);
}

void ComputerAI::Update(float) {
  if (!isWorking) {
    // A person's token: nothing to score, ever (the seats are set when the tokens spawn).
    SetUpdateAsleep(true);
    return;
  }
  const Goti* own = goti.Get();
  const GameManager* gm = GameManager::Instance();
  if (own == nullptr || gm == nullptr) return;
  if (own->gotiColor != gm->currentGotiColor) {
    // Nothing to do until its colour has the chance; the change of chance wakes it.
    SetUpdateAsleep(true);
    return;
  }
  const Dice* dice = Dice::Instance();
  if (dice == nullptr) return;
  // What follows looks once at each change of the roll (Dice::SetRolled wakes the seat's
  // players) and changes nothing when asked again: it sleeps until the next change.
  SetUpdateAsleep(true);
  if (!dice->isRolled) {
    Calculated = false;
    return;
  }
  // A six brings the seat's first yard token out whatever the scores say: nothing is scored,
  // also while that token is still walking home, so the choice never depends on how long the
  // walk takes.
  const ComputerAIHandler* handler = ComputerAIHandler::Instance();
  if (dice->number == 6 && handler != nullptr && !handler->isAllTokenUnlocked()) return;
  if (own->isUnlocked && !Calculated) CalculateEvaluation();
}

void ComputerAI::GatherOpposingCells(const Goti& own) {
  opposingCells_.reset();
  otherOpposingCells_.clear();
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  for (const auto& ref : gm->gotis) {
    const Goti* other = ref.Get();
    if (other == nullptr || other->gotiColor == own.gotiColor) continue;
    const int cell = other->currentNodeIndex;
    if (cell >= 0 && cell < kCellBits) {
      opposingCells_.set(static_cast<std::size_t>(cell));
    } else {
      otherOpposingCells_.push_back(cell);
    }
  }
}

bool ComputerAI::OpposingTokenOn(int nodeIndex) const {
  if (nodeIndex >= 0 && nodeIndex < kCellBits) {
    return opposingCells_.test(static_cast<std::size_t>(nodeIndex));
  }
  return std::find(otherOpposingCells_.begin(), otherOpposingCells_.end(), nodeIndex) !=
         otherOpposingCells_.end();
}

void ComputerAI::CalculateEvaluation() {
  const Goti* own = goti.Get();
  const Dice* dice = Dice::Instance();
  if (own == nullptr || dice == nullptr) return;
  const int c = own->currentNodeIndex;
  const int d = dice->number;
  const int m = own->moveTo;
  GatherOpposingCells(*own);
  if (OpposingTokenOn(c + d)) {
    advantage = 1.0f;  // a capture may be made
    Calculated = true;
    return;
  }
  if (m + d == 56) {
    // Ends on the point just before the final point.
    risk = 0.0f;
    advantage = 0.75f;
    Calculated = true;
    return;
  }
  for (int i = 1; i <= 5; ++i) {
    if (OpposingTokenOn(c + i)) {
      risk = static_cast<float>(i) / 10.0f;
      advantage = 0.25f;
      Calculated = true;
      return;
    }
    if (OpposingTokenOn(c - i)) {
      risk = 0.1f;
      advantage = 0.314f;
      Calculated = true;
      return;
    }
  }
  const ComputerAIHandler* handler = ComputerAIHandler::Instance();
  if (handler == nullptr || handler->safePointsIndex.empty()) return;
  const auto& safe = handler->safePointsIndex;
  risk = std::find(safe.begin(), safe.end(), c) != safe.end() ? 0.1f : 0.25f;
  Calculated = true;
}

}  // namespace game::match
