#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "content/match/MatchConfig.h"

namespace app {

// The command-line words of a match, shared by `play`, `screenshot` and `simulate`.
struct MatchArgs {
  std::string variant = "NormalLudo";  // NormalLudo, AtomicLudo, AntiLudo, OneKickedLudo, short
                                       // names (normal, atomic, anti, onekicked) or 0 to 3
  std::string seats = "Red,Yellow";    // colours in turn order, or a count of seats (2 to 4)
                                       // taken clockwise from Red
  std::string computer;                // all, none, colours or seat numbers (1 = first seat)
  std::string names;                   // per seat, in seat order; may be shorter
  bool blitz = false;
  int stake = 0;
  std::string computerLevel = "easy";  // easy or hard for every computer seat, or per colour
                                       // such as Red=hard,Yellow=easy (the others Easy)
};

// What a command allows beyond the words themselves.
struct MatchRules {
  bool blitzNeedsComputer = true;  // a Blitz match is played against computer seats
  bool stakeNeedsBlitz = true;     // only a Blitz match is staked
};

// The configuration, or an error that names the option that is wrong.
struct ParsedMatch {
  std::optional<content::match::MatchConfig> config;
  std::string error;
};
ParsedMatch ParseMatchArgs(const MatchArgs& args, const MatchRules& rules = {});

// The variant's short command-line name ("normal", "atomic", "anti", "onekicked").
std::string VariantShortName(game::match::LudoGameMode mode);

// Writes the configuration as the menu does and takes a Blitz stake from the coin balance;
// false (with the reason logged) when either fails.
bool PrepareMatch(const content::match::MatchConfig& config);

// Registers --variant, --seats, --computer, --computer-level, --names, --blitz and --stake on a
// command; the values already in args are the defaults.
void AddMatchOptions(CLI::App& command, MatchArgs& args);

}  // namespace app
