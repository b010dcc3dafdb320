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
  if (MatchDriver* driver = MatchDriver::Instance())
    driver->Submit(MatchDriver::Command::Roll(record::CommandSource::Player));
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
  SetRolled(true);
}

void Dice::SetRolled(bool rolled) {
  isRolled = rolled;
  if (GameManager* gm = GameManager::Instance()) gm->WakeTokensReadingTheRoll();
}

void Dice::Update(float) {
  if (PauseMenu::IsPaused.Get()) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  MatchDriver* driver = MatchDriver::Instance();
  if (isRolled && driver != nullptr && driver->SettledOutcome() == rules::RollOutcome::Void) {
    // The third six in a row is void: the chance passes shortly.
    driver->OutcomeShown();
    MatchDriver::Show(MatchEvent::Kind::ThirdSixVoided, gm->currentGotiColor);
    canRoll = true;
    SetRolled(false);
    gm->HandChanceTo(driver->SeatWithTheChance(), 0.25f);
  }
}

}  // namespace game::match
