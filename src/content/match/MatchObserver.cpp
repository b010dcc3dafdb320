#include "content/match/MatchObserver.h"

#include <fmt/format.h>

#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/WinManager.h"

namespace content::match {

using game::match::getGotiNameFromColor;

void MatchObserver::Note(std::uint64_t frame, std::string text) {
  if (keepTrace_) trace.push_back(fmt::format("{:>7} {}", frame, text));
}

void MatchObserver::Observe(std::uint64_t frame) {
  const auto* gm = game::match::GameManager::Instance();
  const auto* dice = game::match::Dice::Instance();
  if (gm == nullptr || dice == nullptr) return;

  if (rolling_ && !dice->isRolling) {
    ++settledRolls;
    Note(frame,
         fmt::format("roll  {} {}", getGotiNameFromColor(gm->currentGotiColor), dice->number));
  }
  rolling_ = dice->isRolling;

  if (tokens_.size() != gm->gotis.size()) tokens_.resize(gm->gotis.size());
  for (std::size_t i = 0; i < gm->gotis.size(); ++i) {
    const game::match::Goti* goti = gm->gotis[i].Get();
    if (goti == nullptr) continue;
    TokenState& before = tokens_[i];
    const auto name = getGotiNameFromColor(goti->gotiColor);
    if (goti->isKilled && !before.killed) {
      ++captures;
      Note(frame, fmt::format("capt  {}#{} at cell {}", name, i % 4 + 1, goti->currentNodeIndex));
    } else if (goti->moveTo > before.moveTo && before.moveTo == 0 && goti->moveTo == 1) {
      Note(frame, fmt::format("out   {}#{}", name, i % 4 + 1));
    } else if (goti->moveTo > before.moveTo) {
      Note(frame, fmt::format("move  {}#{} {} -> {}", name, i % 4 + 1, before.moveTo - 1,
                              goti->moveTo - 1));
    }
    // A finished token reports its seat and then reads 0; that is no move back.
    if (!goti->isWinned || goti->moveTo != 0) before.moveTo = goti->moveTo;
    before.killed = goti->isKilled;
  }

  if (const auto* results = game::match::WinManager::Instance()) {
    while (places.size() < results->winners.size()) {
      const auto color = results->winners[places.size()];
      places.push_back(color);
      Note(frame, fmt::format("place {} {}", places.size(), getGotiNameFromColor(color)));
    }
  }
}

}  // namespace content::match
