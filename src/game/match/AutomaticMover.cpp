/*
 * Submits moves that leave a person's seat no choice, once a roll is waiting. Each update counts
 * the tokens of the seat in turn that can use the settled number, first offers a six to a yard
 * token when there are none, then moves a sole usable token. Moves go through the MatchDriver as
 * commands marked Mover, and computer seats are left alone.
 */
#include "game/match/AutomaticMover.h"

#include "engine/log/Log.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"

namespace game::match {

namespace {
MatchDriver::Command Move(Goti& token) {
  return MatchDriver::Command::Move(token, record::CommandSource::Mover);
}

int SettledNumber() {
  const Dice* dice = Dice::Instance();
  return dice != nullptr ? dice->number : 0;
}

// Calls visit(goti) for every token of the colour, in spawning order.
template <typename Visit>
void ForEachOfColor(GotiColor color, Visit visit) {
  // The visitor returns true to end the walk early and false to go on; without a GameManager
  // nothing is visited.
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  for (const auto& ref : gm->gotis) {
    Goti* goti = ref.Get();
    if (goti != nullptr && goti->gotiColor == color && visit(*goti)) return;
  }
}
// The colour's unfinished tokens out of the yard that can use the settled number: how many, and
// the last of them in spawning order.
struct Usable {
  int count = 0;
  Goti* last = nullptr;
  // Null both when no token is usable and when several are, since then the person must choose.
  Goti* Only() const { return count == 1 ? last : nullptr; }
};
Usable UsableTokens(GotiColor color) {
  const int number = SettledNumber();
  Usable usable;
  ForEachOfColor(color, [&](Goti& g) {
    if (g.isUnlocked && !g.isWinned && g.CanUse(number)) {
      usable.last = &g;
      ++usable.count;
    }
    return false;
  });
  return usable;
}
}  // namespace

int AutomaticMover::getUnlockedValidGotis(GotiColor color) const {
  return UsableTokens(color).count;
}

// Finished tokens count whatever the number is, while unfinished yard tokens never do.
int AutomaticMover::getUnlockedInValidGotis(GotiColor color) const {
  const int number = SettledNumber();
  int count = 0;
  ForEachOfColor(color, [&](const Goti& g) {
    count += g.isWinned || (g.isUnlocked && !g.CanUse(number)) ? 1 : 0;
    return false;
  });
  return count;
}

int AutomaticMover::getUnlockedGotis(GotiColor color) const {
  int count = 0;
  ForEachOfColor(color, [&](const Goti& g) {
    count += g.isUnlocked ? 1 : 0;
    return false;
  });
  return count;
}

Goti* AutomaticMover::getValidGoti(GotiColor color) const {
  return UsableTokens(color).Only();
}

// The choice is fixed: the first token in spawning order that is still locked, or null when all
// are out.
Goti* AutomaticMover::getRandomGotiFrom4(GotiColor color) const {
  Goti* first = nullptr;
  ForEachOfColor(color, [&](Goti& g) {
    if (!g.isUnlocked) first = &g;
    return first != nullptr;
  });
  return first;
}

void AutomaticMover::Update(float) {
  // Nothing to play until a roll waits.
  Dice* dice = Dice::Instance();
  if (dice == nullptr) return;
  if (!dice->isRolled) {
    dice->SleepUntilRolled(*this);
    return;
  }
  const GameManager* gm = GameManager::Instance();
  MatchDriver* driver = MatchDriver::Instance();
  if (gm == nullptr || driver == nullptr) return;
  const GotiColor color = gm->currentGotiColor;

  Usable usable = UsableTokens(color);
  autoUnlocker = usable.count == 0;
  if (autoUnlocker) {
    Goti* yardToken = getRandomGotiFrom4(color);
    if (yardToken != nullptr && !yardToken->PlayedByComputer() && dice->number == 6 &&
        !yardToken->isUnlocked) {
      driver->Submit(Move(*yardToken));
      usable = UsableTokens(color);  // the move may have changed the seat's tokens
    }
  }

  Goti* only = usable.Only();
  if (only == nullptr || only->PlayedByComputer()) return;
  engine::Debug::Log("{}", usable.count);
  // The sole usable token is not counted itself, so 3 means the other tokens are all finished or
  // stuck on the board. With one still in the yard the count is at most 2, and a six is left for
  // the person to decide.
  const bool nothingInYard = getUnlockedInValidGotis(color) == 3;
  // Updates repeat while the roll waits, so a token already walking is not submitted again.
  if ((nothingInYard || dice->number != 6) && only->canMove && !only->isMoving) {
    driver->Submit(Move(*only));
  }
}

}  // namespace game::match
