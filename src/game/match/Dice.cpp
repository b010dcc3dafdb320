#include "game/match/Dice.h"

#include <algorithm>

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
  // Room for the few readers a match has, so a reader's sleep never allocates in a frame.
  tumbleReaders_.reserve(kReadersKept);
  rollReaders_.reserve(kReadersKept);
}

void Dice::Roll() {
  if (MatchDriver* driver = MatchDriver::Instance())
    driver->Submit(MatchDriver::Command::Roll(record::CommandSource::Player));
}

void Dice::StartTumble() {
  ++acceptedRolls;
  MatchSounds::Play(MatchSound::DiceRoll, transform().Position());
  isRolling = true;
  Wake(tumbleReaders_);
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
  // Only a waiting roll gives the die's own update something to do.
  SetUpdateAsleep(!rolled);
  if (rolled) Wake(rollReaders_);
  if (GameManager* gm = GameManager::Instance()) gm->WakeTokensReadingTheRoll();
}

void Dice::SleepIn(Readers& readers, engine::Component& reader) {
  const engine::Ref<engine::Component> ref(reader);
  if (std::find(readers.begin(), readers.end(), ref) == readers.end()) readers.push_back(ref);
  reader.SetUpdateAsleep(true);
}

void Dice::Wake(Readers& readers) {
  // The readers stay listed (their next sleep finds them there); removed ones are dropped.
  std::erase_if(readers, [](const engine::Ref<engine::Component>& ref) {
    engine::Component* reader = ref.Get();
    if (reader != nullptr) reader->SetUpdateAsleep(false);
    return reader == nullptr;
  });
}

void Dice::Update(float) {
  if (!isRolled) {
    SetUpdateAsleep(true);  // SetRolled(true) wakes it
    return;
  }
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
