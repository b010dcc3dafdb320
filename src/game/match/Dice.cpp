#include "game/match/Dice.h"

#include "engine/core/GameObject.h"
#include "game/match/GameManager.h"
#include "game/match/MatchSounds.h"
#include "game/pause/PauseMenu.h"

namespace game::match {

using game::pause::PauseMenu;

void Dice::Awake() {
  canRoll = true;
  instance = engine::Ref<Dice>(*this);
}

void Dice::Roll() {
  if (PauseMenu::IsPaused.Get() || !canRoll.Get() || isRolled || isRolling) return;
  // While the chance is passing the roll would belong to no seat yet: the seat that is leaving
  // still has it, and the seat that comes would take it over.
  // Nor when the seat's last token has just finished: it is placed, not given another roll.
  if (const GameManager* gm = GameManager::Instance();
      gm != nullptr && (gm->changingChance || !gm->SeatHasTokenToPlay())) {
    return;
  }
  ++acceptedRolls;
  MatchSounds::Play(MatchSound::DiceRoll, transform().Position());
  isRolling = true;
}

void Dice::Update(float) {
  if (PauseMenu::IsPaused.Get()) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  if (!isRolled) {
    incrementChance = false;
  } else if (!incrementChance) {
    if (number == 6) {
      ++sixTimes;
      gm->extraChance = true;
    } else {
      if (gm->extraChance) gm->extraChance = false;
      sixTimes = 0;
    }
    incrementChance = true;
  }
  if (sixTimes >= maxSix) {
    // The third six in a row is void: the chance passes shortly.
    canRoll = true;
    isRolled = false;
    gm->NextChance();
    gm->extraChance = false;
    gm->ChangeChance(gm->currentChanceIndex, 0.25f);
    sixTimes = 0;
  }
}

}  // namespace game::match
