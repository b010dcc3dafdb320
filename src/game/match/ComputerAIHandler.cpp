#include "game/match/ComputerAIHandler.h"

#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/ComputerAI.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/pause/PauseMenu.h"
#include "qv/save/QVPrefs.h"

namespace game::match {

namespace {
constexpr std::size_t kTokensPerSeat = 4;

MatchDriver::Command Move(Goti& token) {
  return MatchDriver::Command::Move(token, record::CommandSource::Computer);
}
}  // namespace

void ComputerAIHandler::Awake() {
  instance = engine::Ref<ComputerAIHandler>(*this);
  On = qv::QVPrefs::GetInt(keys::ComputerPlays.text, keys::ComputerPlays.readerDefault) == 1;
  evaluatedAIValues.reserve(kTokensPerSeat);
  for (GotiColor color : kPlayingColors) {
    const auto key = keys::TokenLevelKey(getGotiNameFromColor(color));
    levels[static_cast<std::size_t>(color)] = qv::QVPrefs::GetInt(key.text, key.readerDefault) == 1
                                                  ? rules::Level::Hard
                                                  : rules::Level::Easy;
  }
}

bool ComputerAIHandler::IsHardSeat(const GameManager& gm) const {
  const auto colour = static_cast<std::size_t>(gm.currentGotiColor);
  if (colour >= levels.size() || levels[colour] != rules::Level::Hard) return false;
  for (const auto& ref : gm.gotis) {
    const Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor == gm.currentGotiColor) return goti->PlayedByComputer();
  }
  return false;
}

void ComputerAIHandler::PlayHard(const GameManager& gm) {
  MatchDriver* driver = MatchDriver::Instance();
  if (driver == nullptr) return;
  if (!hard_) {
    const rules::Board* board = driver->Board();
    if (board == nullptr) {
      // Without a board the Hard level cannot search; the seat plays Easy from now on.
      engine::Debug::LogWarning("the Hard level has no rules board; playing Easy");
      levels.fill(rules::Level::Easy);
      return;
    }
    hard_ = std::make_unique<rules::HardPlayer>(*board);
  }
  const rules::MatchState& state = driver->Played();
  if (state.LegalActions() == 0) return;  // the controller passes the chance
  const int choice = hard_->Choose(state);
  int index = 0;
  for (const auto& ref : gm.gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != gm.currentGotiColor || index++ != choice) continue;
    // A token still walking back to its yard leaves the roll alone; the next frame asks again.
    driver->Submit(Move(*goti));
    return;
  }
}

Goti* ComputerAIHandler::getUnlockedToken() const {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return nullptr;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor == gm->currentGotiColor && goti->PlayedByComputer() &&
        !goti->isUnlocked) {
      return goti;
    }
  }
  return nullptr;
}

bool ComputerAIHandler::isAllTokenUnlocked() const {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return false;
  std::size_t count = 0;
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor == gm->currentGotiColor && goti->PlayedByComputer() &&
        goti->isUnlocked) {
      ++count;
    }
  }
  return count == kTokensPerSeat;
}

bool ComputerAIHandler::hasTokenToPlay() const {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return false;
  for (const auto& ref : gm->gotis) {
    const Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor == gm->currentGotiColor && goti->PlayedByComputer() &&
        !goti->isWinned) {
      return true;
    }
  }
  return false;
}

Goti* ComputerAIHandler::bestTokenToMove() {
  evaluatedAIValues.clear();
  const GameManager* gm = GameManager::Instance();
  const Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr) return nullptr;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != gm->currentGotiColor || !goti->PlayedByComputer() ||
        !goti->isUnlocked || goti->isWinned || !goti->CanUse(dice->number)) {
      continue;
    }
    const ComputerAI& ai = *goti->computerAI.Get();
    evaluatedAIValues.emplace_back(*goti, ai.Risk(), ai.Advantage());
  }
  // Moves a candidate ahead of a later one only when the later one is better on both scores.
  for (std::size_t i = 0; i < evaluatedAIValues.size(); ++i) {
    for (std::size_t j = i + 1; j < evaluatedAIValues.size(); ++j) {
      const EvaluatedAIValues& a = evaluatedAIValues[i];
      const EvaluatedAIValues& b = evaluatedAIValues[j];
      if (a.risk > b.risk && a.advantage < b.advantage) {
        std::swap(evaluatedAIValues[i], evaluatedAIValues[j]);
      }
    }
  }
  return evaluatedAIValues.empty() ? nullptr : evaluatedAIValues.front().goti.Get();
}

void ComputerAIHandler::ClearRoll() {
  rollDice = false;
  SetUpdateAsleep(false);
}

void ComputerAIHandler::Update(float deltaTime) {
  if (!On) return;
  GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr) return;
  if (!dice->isRolled) {
    // While the chance is passing there is no computer seat to roll for: the seat that has it
    // is leaving, and the wait of the one that comes starts when the change is applied. Nor is
    // there one when the seat's last token has just finished: it is placed, not given another
    // roll. Until a roll waits, the chance changes or the roll is cleared, nothing here acts.
    if (rollDice || gm->changingChance || !hasTokenToPlay()) {
      dice->SleepUntilRolled(*this);
      return;
    }
    for (const auto& ref : gm->gotis) {
      const Goti* goti = ref.Get();
      if (goti == nullptr || goti->gotiColor != gm->currentGotiColor ||
          goti->computerAI.Get() == nullptr || !goti->PlayedByComputer() || rollDice) {
        continue;
      }
      // The wait grows once per token of the seat each frame.
      rollingTime.MinActionTime += deltaTime;
      if (rollingTime.MinActionTime > rollingTime.ActionTime) {
        MatchDriver* driver = MatchDriver::Instance();
        const bool taken =
            driver != nullptr &&
            driver->Submit(MatchDriver::Command::Roll(record::CommandSource::Computer));
        // A roll refused while the pause panel is open is asked for again in the next frame,
        // the wait staying over; any other refusal waits for the seat's next chance, as ever.
        if (taken || !pause::PauseMenu::IsPaused.Get()) {
          rollDice = true;
          rollingTime.MinActionTime = 0.0f;
        }
      }
    }
  }
  if (dice->isRolled && IsHardSeat(*gm)) {
    PlayHard(*gm);
    return;
  }
  if (dice->isRolled && (dice->number != 6 || isAllTokenUnlocked())) {
    Goti* best = bestTokenToMove();
    if (best != nullptr && best->isUnlocked && best->computerAI->Calculated) {
      if (MatchDriver* driver = MatchDriver::Instance()) driver->Submit(Move(*best));
    }
  }
  if (dice->isRolled && dice->number == 6 && !isAllTokenUnlocked()) {
    Goti* yardToken = getUnlockedToken();
    if (yardToken != nullptr && !yardToken->isUnlocked) {
      if (MatchDriver* driver = MatchDriver::Instance()) driver->Submit(Move(*yardToken));
    }
  }
}

}  // namespace game::match
