#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/match/MatchTypes.h"

namespace app {

// A match set up from the command line, as the main menu would set it up.
struct MatchConfig {
  game::match::LudoGameMode variant = game::match::LudoGameMode::NormalLudo;
  std::vector<game::match::GotiColor> seats;     // in turn order, 2 to 4 distinct colours
  std::vector<game::match::GotiColor> computer;  // seats played by the computer
  std::vector<std::string> names;                // per seat, in seat order; may be shorter
  bool blitz = false;
  int stake = 0;
};

// The command-line words of a match: variant name (or 0-3), comma-separated colour lists,
// names in seat order. An empty seat list means Red and Yellow, opposite each other.
struct MatchArgs {
  std::string variant = "NormalLudo";
  std::string seats;
  std::string computer;
  std::string names;
  bool blitz = false;
  int stake = 0;
};

// The configuration, or an error that says which word is wrong.
struct ParsedMatch {
  std::optional<MatchConfig> config;
  std::string error;
};
ParsedMatch ParseMatchArgs(const MatchArgs& args);

// Registers --variant, --seats, --computer, --names, --blitz and --stake on a command.
void AddMatchOptions(CLI::App& command, MatchArgs& args);

// Writes the configuration keys through the preference store and saves it; false when the
// save failed (the store logs why).
bool WriteMatchConfig(const MatchConfig& config);

}  // namespace app
