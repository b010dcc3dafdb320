#include "game/match/ComputerAI.h"

#include <algorithm>

#include "game/match/ComputerAIHandler.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"

namespace game::match {

void ComputerAI::Awake() {
  goti = engine::Ref<Goti>(GetComponent<Goti>());
}

void ComputerAI::Update(float) {
  if (!isWorking) return;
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

Goti* ComputerAI::getTokenAtNode(int nodeIndex) const {
  const GameManager* gm = GameManager::Instance();
  const Goti* own = goti.Get();
  if (gm == nullptr || own == nullptr) return nullptr;
  Goti* found = nullptr;
  for (const auto& ref : gm->gotis) {
    Goti* other = ref.Get();
    if (other != nullptr && other->gotiColor != own->gotiColor &&
        other->currentNodeIndex == nodeIndex) {
      found = other;
    }
  }
  return found;
}

void ComputerAI::CalculateEvaluation() {
  const Goti* own = goti.Get();
  const Dice* dice = Dice::Instance();
  if (own == nullptr || dice == nullptr) return;
  const int c = own->currentNodeIndex;
  const int d = dice->number;
  const int m = own->moveTo;
  if (getTokenAtNode(c + d) != nullptr) {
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
    if (getTokenAtNode(c + i) != nullptr) {
      risk = static_cast<float>(i) / 10.0f;
      advantage = 0.25f;
      Calculated = true;
      return;
    }
    if (getTokenAtNode(c - i) != nullptr) {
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
