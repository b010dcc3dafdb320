#pragma once

#include <vector>

#include "game/match/MatchTypes.h"

namespace content::match {

// One seat of a match set-up.
struct SeatConfig {
  game::match::GotiColor color = game::match::GotiColor::Red;
  bool computer = true;
};

// What the menu would write before loading the match scene.
struct MatchConfig {
  game::match::LudoGameMode mode = game::match::LudoGameMode::NormalLudo;
  std::vector<SeatConfig> seats;
  bool blitz = false;
  int stake = 0;
};

// Writes the set-up into the current world's preference store, through the same keys the
// menu writes, and saves it.
void WriteMatchConfiguration(const MatchConfig& config);

}  // namespace content::match
