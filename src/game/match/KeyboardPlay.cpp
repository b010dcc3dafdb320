#include "game/match/KeyboardPlay.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Ring.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/pause/PauseMenu.h"

namespace game::match {

using engine::Input;
using engine::Key;

std::vector<Goti*> KeyboardPlay::MovableTokens() {
  std::vector<Goti*> tokens;
  CollectMovableTokens(tokens);
  return tokens;
}

void KeyboardPlay::CollectMovableTokens(std::vector<Goti*>& tokens) {
  tokens.clear();
  const GameManager* gm = GameManager::Instance();
  const Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || !dice->isRolled) return;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != gm->currentGotiColor) continue;
    const bool canLeaveYard = goti->IsInYard() && dice->number == 6;
    const bool canStep = goti->isUnlocked && goti->CanMove() && !goti->IsAInValidMove(dice->number);
    if (canLeaveYard || canStep) tokens.push_back(goti);
  }
}

bool KeyboardPlay::ATokenMoves() {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return false;
  return std::any_of(gm->gotis.begin(), gm->gotis.end(), [](const engine::Ref<Goti>& ref) {
    const Goti* goti = ref.Get();
    return goti != nullptr && (goti->IsMoving() || goti->isUnlocking);
  });
}

bool KeyboardPlay::APersonMayAct() {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr || gm->changingChance || gm->currentGotiColor == GotiColor::White) return false;
  return std::none_of(gm->gotis.begin(), gm->gotis.end(), [gm](const engine::Ref<Goti>& ref) {
    const Goti* goti = ref.Get();
    return goti != nullptr && goti->gotiColor == gm->currentGotiColor && goti->PlayedByComputer();
  });
}

void KeyboardPlay::Pick(int step) {
  CollectMovableTokens(movable_);
  // A pick that is not among the movable tokens becomes the first of them, whatever the step.
  const bool kept = std::find(movable_.begin(), movable_.end(), picked_.Get()) != movable_.end();
  picked_ = engine::StepInRing(movable_, picked_.Get(), kept ? step : 0);
  movable_.clear();  // the capacity stays; no pointer outlives the call
}

void KeyboardPlay::Awake() {
  instance = engine::Ref<KeyboardPlay>(*this);
}

bool KeyboardPlay::OnlyComputerSeats() {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr || gm->gotis.empty()) return false;
  const auto& tokens = gm->gotis;
  const bool allComputer = std::all_of(tokens.begin(), tokens.end(), [](const auto& ref) {
    const Goti* goti = ref.Get();
    return goti != nullptr && goti->PlayedByComputer();
  });
  // A seat without a token of its own would be a person's to act on when it has the chance.
  return allComputer &&
         std::all_of(gm->playingGotis.begin(), gm->playingGotis.end(),
                     [&tokens](const PlayingGotisFramework& seat) {
                       return std::any_of(tokens.begin(), tokens.end(), [&seat](const auto& ref) {
                         return ref->gotiColor == seat.gotiColor;
                       });
                     });
}

void KeyboardPlay::Update(float /*deltaTime*/) {
  if (OnlyComputerSeats()) {
    // No person ever may act: the keys have nothing to do in this match (who plays a seat is
    // fixed once the tokens have spawned).
    picked_ = {};
    SetUpdateAsleep(true);
    return;
  }
  Dice* dice = Dice::Instance();
  const bool enter = Input::GetKeyDown(Key::Return);
  const bool rolls = enter || Input::GetKeyDown(Key::Space);
  // Without a settled roll only a key that rolls matters: most frames end here, before the
  // tokens are looked at.
  if (dice != nullptr && !dice->isRolled && !rolls) {
    picked_ = {};
    return;
  }
  if (dice == nullptr || pause::PauseMenu::IsPaused.Get() || !APersonMayAct()) {
    picked_ = {};
    return;
  }
  if (!dice->isRolled || ATokenMoves()) {
    picked_ = {};
    if (rolls) dice->OnMouseDown();
    return;
  }
  // A pick that this roll cannot move (or none yet) moves to the first token that it can.
  Pick(0);
  if (Input::GetKeyDown(Key::Tab) || Input::GetKeyDown(Key::Right) ||
      Input::GetKeyDown(Key::Down)) {
    Pick(1);
  } else if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Up)) {
    Pick(-1);
  } else if (enter) {
    if (Goti* goti = picked_.Get()) goti->OnMouseDown();
  }
}

}  // namespace game::match
