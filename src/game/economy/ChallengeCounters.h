#pragma once

namespace game::economy {

// What a finished match adds to the challenge counters. Each counter grows by at most 1 per
// match, so a challenge's target (reached exactly) is never jumped over:
// - "PlayedGame": every finished match;
// - "Score": a match whose first place went to a seat played by a person;
// - "ReachedDistance": a match in which a person's seat brought all four tokens home (walked
//   the whole distance).
struct FinishedMatch {
  bool personWon = false;
  bool personBroughtAllHome = false;
};

void RecordFinishedMatch(const FinishedMatch& match);

}  // namespace game::economy
