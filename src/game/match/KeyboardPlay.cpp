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
  const GameManager* gm = GameManager::Instance();
  const Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || !dice->isRolled) return tokens;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != gm->currentGotiColor) continue;
    const bool canLeaveYard = goti->IsInYard() && dice->number == 6;
    const bool canStep = goti->isUnlocked && goti->CanMove() && !goti->IsAInValidMove(dice->number);
    if (canLeaveYard || canStep) tokens.push_back(goti);
  }
  return tokens;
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
  const std::vector<Goti*> tokens = MovableTokens();
  // A pick that is not among the movable tokens becomes the first of them, whatever the step.
  const bool kept = std::find(tokens.begin(), tokens.end(), picked_.Get()) != tokens.end();
  picked_ = engine::StepInRing(tokens, picked_.Get(), kept ? step : 0);
}

void KeyboardPlay::Awake() {
  instance = engine::Ref<KeyboardPlay>(*this);
}

void KeyboardPlay::Update(float /*deltaTime*/) {
  Dice* dice = Dice::Instance();
  if (dice == nullptr || pause::PauseMenu::IsPaused.Get() || !APersonMayAct()) {
    picked_ = {};
    return;
  }
  const bool enter = Input::GetKeyDown(Key::Return);
  if (!dice->isRolled || ATokenMoves()) {
    picked_ = {};
    if (enter || Input::GetKeyDown(Key::Space)) dice->OnMouseDown();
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
