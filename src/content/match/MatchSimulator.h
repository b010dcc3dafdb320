#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/match/MatchConfig.h"

namespace content::match {

struct SimulationOptions {
  float frameTime = 1.0f / 60.0f;
  std::uint64_t maxFrames = 400000;  // a match still running then is reported as stalled
  bool trace = false;
};

struct MatchOutcome {
  std::uint32_t seed = 0;
  bool finished = false;  // false: stalled at the frame cap
  std::uint64_t frames = 0;
  double gameSeconds = 0.0;
  int rolls = 0;
  int captures = 0;
  std::vector<game::match::GotiColor> places;  // first place first
  std::vector<std::string> trace;
};

// Plays one match in a world of its own on the calling thread, with the real match scene:
// computer seats by the computer player, the others by a PersonBot through taps. The world's
// preference store lives in memory only, so the player's save is never read or written.
MatchOutcome PlayMatch(const MatchConfig& config, const SimulationOptions& options,
                       std::uint32_t seed);

}  // namespace content::match
