#pragma once

#include <string>
#include <vector>

#include "game/match/MatchTypes.h"
#include "game/rules/Level.h"

namespace content::match {

// One seat of a match set-up.
struct SeatConfig {
  constexpr SeatConfig() = default;
  constexpr SeatConfig(game::match::GotiColor c, bool isComputer, std::string playerName = {})
      : color(c), computer(isComputer), name(std::move(playerName)) {}

  game::match::GotiColor color = game::match::GotiColor::Red;
  bool computer = true;
  std::string name;  // empty: the match names the seat ("AI", "Player2", ...)
  game::rules::Level level = game::rules::Level::Easy;  // how a computer seat plays
};

// What the menu would write before loading the match scene.
struct MatchConfig {
  game::match::LudoGameMode mode = game::match::LudoGameMode::NormalLudo;
  std::vector<SeatConfig> seats;
  bool blitz = false;
  int stake = 0;
};

// Writes the set-up into the current world's preference store, through the same keys the
// menu writes, and saves it. Every colour's keys are written, so nothing of an earlier match
// carries over. False when the save failed (the store logs why).
bool WriteMatchConfiguration(const MatchConfig& config);

// Takes a Blitz stake from the coin balance and saves it, as the menu does when it starts the
// match; false (with the reason in error) when the balance is short or the save failed.
bool TakeStakeFromBalance(int stake, std::string& error);

}  // namespace content::match
