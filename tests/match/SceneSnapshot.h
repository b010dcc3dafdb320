#pragma once

// The position the match scene shows, read from its tokens, the die and the results, for tests
// that set a position up in the scene (and hand it to the match driver) or compare the scene
// with the driver's match.

#include <array>
#include <optional>
#include <span>

#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "game/rules/MatchState.h"

namespace matchtest {

// The seats still playing in turn order (the one that has the chance current), the placed seats
// after them in place order; a token walking back to its yard counts as in its yard. The six
// streak and the extra roll are the driver's. Nothing when the colour that has the chance has
// no seat.
inline std::optional<game::rules::MatchState> SceneSnapshot(const game::match::GameManager& gm,
                                                            const game::match::Dice& dice) {
  namespace rules = game::rules;
  std::array<std::uint8_t, rules::kMaxSeats> colours{};
  std::size_t count = 0;
  int current = -1;
  const game::match::WinManager* results = game::match::WinManager::Instance();
  const std::size_t seats =
      gm.playingGotis.size() + (results != nullptr ? results->winners.size() : 0);
  if (seats > colours.size()) return std::nullopt;
  for (const auto& seat : gm.playingGotis) {
    if (seat.gotiColor == gm.currentGotiColor) current = static_cast<int>(count);
    colours[count++] = static_cast<std::uint8_t>(seat.gotiColor);
  }
  const std::size_t playing = count;
  if (results != nullptr) {
    for (auto placed : results->winners) colours[count++] = static_cast<std::uint8_t>(placed);
  }
  if (current < 0) return std::nullopt;
  auto state = rules::MatchState::Start(gm.gameMode, std::span(colours.data(), count));
  state.current = static_cast<std::uint8_t>(current);
  for (std::size_t s = playing; s < count; ++s) {
    state.placedMask = static_cast<std::uint8_t>(state.placedMask | 1 << s);
    state.places[state.placeCount++] = static_cast<std::uint8_t>(s);
  }
  std::array<int, rules::kMaxSeats> seen{};
  for (const auto& ref : gm.gotis) {
    const game::match::Goti* goti = ref.Get();
    if (goti == nullptr) continue;
    const int seat = state.SeatOf(static_cast<int>(goti->gotiColor));
    if (seat < 0 || seen[seat] >= rules::kTokensPerSeat) continue;
    rules::TokenState& token = state.tokens[seat][seen[seat]++];
    token.moveTo = static_cast<std::uint8_t>(goti->isWinned     ? rules::kFinished
                                             : goti->isUnlocked ? goti->moveTo
                                                                : 0);
    token.fresh = token.moveTo == 0 && !goti->resetMoves;
    token.lastCell = static_cast<std::int16_t>(goti->currentNodeIndex);
  }
  if (const game::match::MatchDriver* driver = game::match::MatchDriver::Instance()) {
    state.sixStreak = driver->Played().sixStreak;
    state.extraChance = driver->Played().extraChance;
  }
  state.pending = dice.isRolled ? static_cast<std::uint8_t>(dice.number) : 0;
  return state;
}

}  // namespace matchtest
