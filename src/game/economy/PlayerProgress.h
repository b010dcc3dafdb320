#pragma once

#include <string>

namespace game::economy {

// What a finished match with at least one person's seat adds to the player's progress.
struct MatchForProgress {
  std::string variantName;  // "NormalLudo", ...
  int bestPersonPlace = 0;  // the best place a person's seat took, 1 first
  bool personWon = false;
  int personCaptures = 0;  // tokens captured by the person's seats
};

// Experience: 50 for a finished match, 100 more for a win, 10 a capture. The level
// ("Mission") is 1 + one per 500 experience.
inline constexpr int kMatchExperience = 50;
inline constexpr int kWinExperience = 100;
inline constexpr int kCaptureExperience = 10;
inline constexpr int kExperiencePerLevel = 500;

int ExperienceFor(const MatchForProgress& match);
int LevelForExperience(int experience);

// Adds the match to the experience, the level and the statistics, and saves.
void RecordProgress(const MatchForProgress& match);

}  // namespace game::economy
