/*
 * Watches the tokens frame by frame to count the captures made on a person's turn, and once the
 * match is complete hands a single summary to the progress store. The capture count relies on
 * flags kept from the previous frame, so updates have to run throughout the match and not just at
 * its end.
 */
#include "content/look/ProgressRecorder.h"

#include <algorithm>

#include "game/economy/PlayerProgress.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/GameManager.h"
#include "game/match/Goti.h"
#include "game/match/WinManager.h"
#include "qv/save/QVPrefs.h"

namespace look {

namespace {

using game::match::GotiColor;

// Any stored value other than 1 counts as a person.
bool PlayedByPerson(GotiColor color) {
  const auto key = keys::TokenKey(game::match::getGotiNameFromColor(color));
  return qv::QVPrefs::GetInt(key.text, key.readerDefault) != 1;
}

}  // namespace

void ProgressRecorder::Update(float) {
  if (recorded_) return;
  const auto* gm = game::match::GameManager::Instance();
  const auto* results = game::match::WinManager::Instance();
  if (gm == nullptr || results == nullptr) return;
  const auto& tokens = gm->Gotis();
  killed_.resize(tokens.size(), false);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const game::match::Goti* token = tokens[i].Get();
    const bool killed = token != nullptr && token->isKilled;
    // Only the change from not killed to killed counts, so a token that stays killed for ten
    // frames adds one capture, not ten.
    if (killed && !killed_[i] && token->gotiColor != gm->currentGotiColor &&
        PlayedByPerson(gm->currentGotiColor)) {
      ++personCaptures_;
    }
    killed_[i] = killed;
  }
  if (!results->completeTheGame) return;
  // Set before the early return below, so a match without persons is also settled once.
  recorded_ = true;
  game::economy::MatchForProgress match;
  const auto mode = static_cast<std::size_t>(gm->gameMode);
  // A mode beyond the name table takes the table's last name.
  match.variantName = keys::kVariantKeyNames[std::min(mode, keys::kVariantKeyNames.size() - 1)];
  const std::vector<GotiColor>& places = results->Winners();
  for (std::size_t place = 0; place < places.size(); ++place) {
    if (!PlayedByPerson(places[place])) continue;
    // Places count from 1: a person found at index 1 finished second.
    match.bestPersonPlace = static_cast<int>(place) + 1;
    break;
  }
  if (match.bestPersonPlace == 0) return;  // the computer played every seat
  match.personWon = match.bestPersonPlace == 1;
  match.personCaptures = personCaptures_;
  game::economy::RecordProgress(match);
}

}  // namespace look
