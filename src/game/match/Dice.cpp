#include "game/match/Dice.h"

#include "engine/core/GameObject.h"
#include "game/match/GameManager.h"
#include "game/match/MatchDriver.h"
#include "game/match/MatchSounds.h"
#include "game/pause/PauseMenu.h"

namespace game::match {

using game::pause::PauseMenu;

void Dice::Awake() {
  canRoll = true;
  instance = engine::Ref<Dice>(*this);
}

void Dice::Roll() {
  if (MatchDriver* driver = MatchDriver::Instance()) driver->Roll();
}

void Dice::StartTumble() {
  ++acceptedRolls;
  MatchSounds::Play(MatchSound::DiceRoll, transform().Position());
  isRolling = true;
}

void Dice::ShowSettled(int value) {
  number = value;
  ++settledRolls;
  isRolling = false;
  canRoll = false;
  isRolled = true;
}

void Dice::CountSettled(GameManager& gm) {
  if (incrementChance) return;
  if (number == 6) {
    ++sixTimes;
    gm.extraChance = true;
  } else {
    if (gm.extraChance) gm.extraChance = false;
    sixTimes = 0;
  }
  incrementChance = true;
}

void Dice::Update(float) {
  if (PauseMenu::IsPaused.Get()) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  if (!isRolled) {
    incrementChance = false;
  } else {
    CountSettled(*gm);
  }
  MatchDriver* driver = MatchDriver::Instance();
  if (isRolled && driver != nullptr && driver->SettledOutcome() == rules::RollOutcome::Void) {
    // The third six in a row is void: the chance passes shortly.
    driver->OutcomeShown();
    MatchDriver::Show(MatchEvent::Kind::ThirdSixVoided, gm->currentGotiColor);
    canRoll = true;
    isRolled = false;
    gm->NextChance();
    gm->extraChance = false;
    gm->ChangeChance(gm->currentChanceIndex, 0.25f);
    sixTimes = 0;
  }
}

}  // namespace game::match
