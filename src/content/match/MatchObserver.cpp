/*
 * Compares the match's live objects with what was remembered from the previous call and notes each
 * difference as an event. Observe checks in a fixed order: seats once, then chance, roll, tokens
 * and places, with tokens scanned in detail only when a quick comparison finds a change. Captures,
 * rolls and places are kept even without a trace; the events themselves survive only as formatted
 * lines in it.
 */
#include "content/match/MatchObserver.h"

#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/WinManager.h"

namespace content::match {

using Kind = TraceEvent::Kind;

namespace {
constexpr std::size_t kTokensPerSeat = 4;

TraceEvent At(std::uint64_t frame, Kind kind, game::match::GotiColor color) {
  TraceEvent event;
  event.frame = frame;
  event.kind = kind;
  event.color = color;
  return event;
}
}  // namespace

void MatchObserver::Note(const TraceEvent& event) {
  if (keepTrace_) trace.push_back(FormatTraceEvent(event));
}

void MatchObserver::NoteToken(std::uint64_t frame, Kind kind, game::match::GotiColor color,
                              std::size_t index, int from, int to, int cell) {
  TraceEvent event = At(frame, kind, color);
  // Tokens are taken to stand four per seat in a row, so index 6 becomes token 3 of its seat.
  event.token = static_cast<int>(index % kTokensPerSeat) + 1;
  event.from = from;
  event.to = to;
  event.number = cell;
  Note(event);
}

void MatchObserver::Observe(std::uint64_t frame) {
  const auto* gm = game::match::GameManager::Instance();
  const auto* dice = game::match::Dice::Instance();
  // Nothing is remembered until both exist, so the seats event waits for the first call that finds
  // them.
  if (gm == nullptr || dice == nullptr) return;

  if (!seatsNoted_) {
    TraceEvent seats = At(frame, Kind::Seats, game::match::GotiColor::White);
    for (const auto& seat : gm->playingGotis) seats.seats.push_back(seat.gotiColor);
    Note(seats);
    seatsNoted_ = true;
  }
  // chance_ starts as White, so the first playing colour to get the chance counts as a change.
  if (gm->currentGotiColor != chance_) {
    chance_ = gm->currentGotiColor;
    Note(At(frame, Kind::Chance, chance_));
  }
  // Counted by the die, so a roll that settles and is passed over in the frame in which the
  // next one starts is seen too.
  if (dice->settledRolls != settledRolls) {
    // Takes over the die's count instead of adding one, so several rolls settled since the last
    // call give a single event with the number the die holds now.
    settledRolls = dice->settledRolls;
    TraceEvent roll = At(frame, Kind::Roll, gm->currentGotiColor);
    roll.number = dice->number;
    Note(roll);
  }

  // Exits and moves first, then captures and returns: a token that arrives on its start cell
  // captures there in the same frame.
  if (tokens_.size() != gm->gotis.size()) tokens_.resize(gm->gotis.size());
  if (TokensChanged(*gm)) NoteTokens(frame, *gm);

  if (const auto* results = game::match::WinManager::Instance()) {
    // Catches up when several winners were added since the last call; the size after push_back
    // numbers the places from 1.
    while (places.size() < results->winners.size()) {
      const auto color = results->winners[places.size()];
      places.push_back(color);
      TraceEvent place = At(frame, Kind::Place, color);
      place.number = static_cast<int>(places.size());
      Note(place);
    }
  }
}

bool MatchObserver::TokensChanged(const game::match::GameManager& gm) const {
  for (std::size_t i = 0; i < gm.gotis.size(); ++i) {
    const game::match::Goti* goti = gm.gotis[i].Get();
    if (goti == nullptr) continue;
    const TokenState& before = tokens_[i];
    // A finished token that reads 0 still differs from the progress kept for it, so this can stay
    // true in later frames; NoteTokens then finds no new event for that token.
    if (goti->moveTo != before.moveTo || goti->isKilled != before.killed) return true;
  }
  return false;
}

void MatchObserver::NoteTokens(std::uint64_t frame, const game::match::GameManager& gm) {
  for (std::size_t i = 0; i < gm.gotis.size(); ++i) {
    const game::match::Goti* goti = gm.gotis[i].Get();
    // A captured token is left to the second loop, so changes in its progress are not noted as
    // moves.
    if (goti == nullptr || goti->isKilled) continue;
    TokenState& before = tokens_[i];
    // Progress 0 is the yard and 1 the start square, so 0 to 1 is an exit. Going from 1 to 5 is a
    // move, noted as path indices 0 to 4.
    if (goti->moveTo > before.moveTo && before.moveTo == 0 && goti->moveTo == 1) {
      NoteToken(frame, Kind::Out, goti->gotiColor, i);
    } else if (goti->moveTo > before.moveTo) {
      NoteToken(frame, Kind::Move, goti->gotiColor, i, before.moveTo - 1, goti->moveTo - 1);
    }
    // A finished token reports its seat and then reads 0; that is no move back.
    if (!goti->isWinned || goti->moveTo != 0) before.moveTo = goti->moveTo;
  }
  for (std::size_t i = 0; i < gm.gotis.size(); ++i) {
    const game::match::Goti* goti = gm.gotis[i].Get();
    if (goti == nullptr) continue;
    TokenState& before = tokens_[i];
    // Only the change to killed counts, so a token that stays killed over many frames is one
    // capture.
    if (goti->isKilled && !before.killed) {
      ++captures;
      NoteToken(frame, Kind::Capture, goti->gotiColor, i, 0, 0, goti->currentNodeIndex);
    } else if (before.killed && !goti->isKilled) {
      NoteToken(frame, Kind::Home, goti->gotiColor, i);
    }
    // Follows the progress silently while the token is killed. Once that has fallen to 0, the next
    // step to 1 is seen as an exit again.
    if (goti->isKilled) before.moveTo = goti->moveTo;
    before.killed = goti->isKilled;
  }
}

}  // namespace content::match
