#pragma once

// Replays a finished match record through the real match scene, headless: the record's
// configuration and revealed secret, each command handed to the match driver at its recorded
// frame (a roll when its tumble must start to settle there). Every seat is played by the
// replay alone. The scene records the replay as the game records a match, and the two records
// are compared command by command: frame, seat, token, roll and each settled position.

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/MatchRecord.h"

namespace content::match {

struct ReplayDifference {
  std::uint64_t frame = 0;
  std::string what;
};

struct ReplayResult {
  std::size_t commands = 0;   // commands of the record replayed and matched
  std::size_t snapshots = 0;  // settled positions matched
  std::optional<ReplayDifference> difference;  // the first one, if any
};

// `record` must be finished (its secret revealed); `frameTime` is the frame length it was
// played at.
ReplayResult ReplayRecord(const game::record::MatchRecord& record, float frameTime);

}  // namespace content::match
