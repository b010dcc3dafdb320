#pragma once

// Checks a finished record: the revealed secret against the seal, every roll against the sealed
// die's roll at its index, and the commands replayed on the rules model against the positions
// the record kept.

#include <cstddef>
#include <string>

#include "game/record/MatchRecord.h"
#include "game/rules/Board.h"

namespace game::record {

enum class RecordFault {
  None,
  Unfinished,  // the match has not ended: no secret to check yet
  Seal,        // the secret is not the one the seal names
  Roll,        // a roll differs from the sealed die's
  Command,     // a command the rules do not allow at that point
  Snapshot,    // a kept position differs from the replay's
};

struct RecordVerdict {
  RecordFault fault = RecordFault::None;
  std::string message;        // the first fault, or what was checked
  std::size_t rolls = 0;      // rolls checked against the seal
  std::size_t replayed = 0;   // commands replayed on the rules model
  std::size_t snapshots = 0;  // kept positions that the replay reproduced
  bool Sound() const { return fault == RecordFault::None; }
};

// The replay stops before the first Blitz time-out or leave (the rules model has neither);
// the rolls are checked to the end in any case.
RecordVerdict VerifyRecord(const MatchRecord& record, const rules::Board& board);

// The same checks with a given secret (the one an unfinished record keeps): the seal, the rolls
// and the replay; `mustBeOver` also asks that the commands end the match.
RecordVerdict CheckPlay(const MatchRecord& record, const crypto::DieSecret& secret,
                        const rules::Board& board, bool mustBeOver);

}  // namespace game::record
