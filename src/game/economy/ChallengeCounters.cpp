#include "game/economy/ChallengeCounters.h"

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

namespace {
// Added, not set, so that matches finished in two copies of the game both count.
void Increment(const keys::IntKey& key) {
  qv::QVPrefs::AddInt(key.text, 1);
}
}  // namespace

void RecordFinishedMatch(const FinishedMatch& match) {
  Increment(keys::PlayedGame);
  if (match.personWon) Increment(keys::Score);
  if (match.personBroughtAllHome) Increment(keys::ReachedDistance);
  qv::QVPrefs::Save();
}

}  // namespace game::economy
