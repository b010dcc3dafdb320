#pragma once

// Replays a finished match record through the real match scene, headless: the record's
// configuration with each seat's kind and level, its revealed secret, and its frames' lengths,
// frame by frame. The scene's own deciders (the computer seats, the automatic mover, the Blitz
// clocks) decide again; the player's commands are handed to the match driver's queue at their
// frames. The scene records the replay as the game records a match, and the two records are
// compared command by command: frame, seat, kind, token, source, each settled position and its
// clocks, then the rolls.

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/MatchRecord.h"

namespace content::match {

struct ReplayDifference {
  std::size_t command = 0;  // the index of the first command that differs
  std::string what;
};

struct ReplayResult {
  std::size_t commands = 0;                    // commands of the record replayed and matched
  std::size_t snapshots = 0;                   // settled positions matched
  std::optional<ReplayDifference> difference;  // the first one, if any
};

// Why a record cannot be replayed (not finished, or written before records kept their frames
// and their commands' sources), or nothing.
std::optional<std::string> ReplayRefusal(const game::record::MatchRecord& record);

// Replays a record that ReplayRefusal accepts.
ReplayResult ReplayRecord(const game::record::MatchRecord& record);

}  // namespace content::match
