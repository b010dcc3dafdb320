/*
 * Turns one finished match into stored integers for experience, level, counters, streaks and
 * places. RecordProgress updates them in place and saves once at the end. Nothing remembers which
 * matches were counted, so calling it twice for a match adds it twice.
 */
#include "game/economy/PlayerProgress.h"

#include <algorithm>

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

namespace {

using qv::QVPrefs;

template <typename K>
void Add(const K& key, int amount) {
  QVPrefs::SetInt(std::string(key.text), QVPrefs::GetInt(std::string(key.text), 0) + amount);
}

}  // namespace

// A win with 3 captures gives 50 + 100 + 30 = 180; a negative capture count adds nothing.
int ExperienceFor(const MatchForProgress& match) {
  return kMatchExperience + (match.personWon ? kWinExperience : 0) +
         kCaptureExperience * std::max(0, match.personCaptures);
}

// Integer division: 499 still gives level 1 and 500 gives level 2; negative experience counts as
// 0.
int LevelForExperience(int experience) {
  return 1 + std::max(0, experience) / kExperiencePerLevel;
}

void RecordProgress(const MatchForProgress& match) {
  Add(keys::Experience, ExperienceFor(match));
  const int experience = QVPrefs::GetInt(keys::Experience.text, 0);
  // The level never falls, whatever an earlier save held.
  const int level = std::max(LevelForExperience(experience),
                             QVPrefs::GetInt(keys::Mission.text, keys::Mission.readerDefault));
  QVPrefs::SetInt(keys::Mission.text, level);
  Add(keys::StatsMatches, 1);
  Add(keys::VariantMatchesKey(match.variantName), 1);
  if (match.personWon) {
    Add(keys::StatsWins, 1);
    Add(keys::VariantWinsKey(match.variantName), 1);
    Add(keys::StatsStreak, 1);
  } else {
    QVPrefs::SetInt(keys::StatsStreak.text, 0);
  }
  // Must follow the streak update above, so that a record set by this match counts.
  QVPrefs::SetInt(keys::StatsBestStreak.text,
                  std::max(QVPrefs::GetInt(keys::StatsBestStreak.text, 0),
                           QVPrefs::GetInt(keys::StatsStreak.text, 0)));
  Add(keys::StatsCaptures, std::max(0, match.personCaptures));
  if (match.bestPersonPlace >= 1 && match.bestPersonPlace <= 4) {
    Add(keys::PlaceKey(match.bestPersonPlace), 1);
  }
  QVPrefs::Save();
}

}  // namespace game::economy
