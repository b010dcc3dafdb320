/*
 * Plays the seats that no working computer player holds, at most one action a frame. Act first
 * drops out while the match is paused, the chance is changing or the seat is not a person's, then
 * rolls the die if it waits, and otherwise picks among the tokens that can use the number. The
 * pick goes out as a tap, or as a command to the match driver when picking by the roll.
 */
#include "content/match/PersonBot.h"

#include "game/match/ComputerAI.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/pause/PauseMenu.h"

namespace content::match {

using game::match::Dice;
using game::match::GameManager;
using game::match::Goti;

namespace {
// Odd, so different roll counts give different seeds even where the 32-bit product wraps.
constexpr std::uint32_t kRollSeedStep = 0x9E3779B1u;

bool IsPersons(const Goti& goti) {
  const game::match::ComputerAI* ai = goti.computerAI.Get();
  return ai == nullptr || !ai->isWorking;
}
}  // namespace

// The first call always reads the seats, since seatsReadFor_ starts at SIZE_MAX. One person's
// token is enough to mark its colour.
bool PersonBot::SeatMayBePersons(const GameManager& gm) {
  if (gm.gotis.size() != seatsReadFor_) {
    seatsReadFor_ = gm.gotis.size();
    personsSeat_.fill(false);
    for (const auto& ref : gm.gotis) {
      const Goti* goti = ref.Get();
      const auto colour = goti != nullptr ? static_cast<std::size_t>(goti->gotiColor) : 0;
      if (goti != nullptr && colour < personsSeat_.size() && IsPersons(*goti)) {
        personsSeat_[colour] = true;
      }
    }
  }
  const auto current = static_cast<std::size_t>(gm.currentGotiColor);
  return current >= personsSeat_.size() || personsSeat_[current];  // a stray colour: look
}

bool PersonBot::Act(engine::HeadlessRunner& runner) {
  const GameManager* gm = GameManager::Instance();
  Dice* dice = Dice::Instance();
  if (gm == nullptr || dice == nullptr || game::pause::PauseMenu::IsPaused.Get() ||
      gm->changingChance || !SeatMayBePersons(*gm)) {
    return false;
  }
  choices_.clear();
  bool seatIsPersons = false;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti == nullptr || goti->gotiColor != gm->currentGotiColor || !IsPersons(*goti)) continue;
    seatIsPersons = true;
    // With a 3, only unlocked tokens that can move and have not won count; a 6 adds those still in
    // the yard.
    const bool usable = (goti->isUnlocked && goti->canMove && !goti->isWinned) ||
                        (goti->IsInYard() && dice->number == 6);
    if (dice->isRolled && usable) choices_.emplace_back(*goti);
  }
  if (!seatIsPersons) return false;
  if (Dice::canRoll.Get() && !dice->isRolling && !dice->isRolled) {
    return runner.TapObject(dice->gameObject());
  }
  if (choices_.empty()) return false;
  game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
  if (picks_ == Picks::ByRoll) {
    const auto rolls = static_cast<std::uint32_t>(driver != nullptr ? driver->RollsDrawn() : 0);
    // Reseeding before each pick makes it depend on the seed and the roll count alone: after 3
    // rolls the generator starts from seed_ + 3 * kRollSeedStep, however many picks this bot made
    // before.
    random_.InitState(seed_ + rolls * kRollSeedStep);
  }
  const int pick = random_.Range(0, static_cast<int>(choices_.size()));
  Goti* chosen = choices_[static_cast<std::size_t>(pick)].Get();
  if (chosen == nullptr) return false;
  // Picking by the roll, the bot hands in the command a tap gives: which token a tap finds in a
  // stack follows the order the tokens arrived there, which a record does not keep.
  if (picks_ == Picks::ByRoll) {
    if (driver == nullptr) return false;
    driver->Submit(
        game::match::MatchDriver::Command::Move(*chosen, game::record::CommandSource::Player));
    return true;
  }
  return runner.TapObject(chosen->gameObject());
}

}  // namespace content::match
