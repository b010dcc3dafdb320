#pragma once

// Where an unfinished match goes on: its last settled position, checked against its own die and
// rules first, so that a record edited between two runs is refused rather than continued.

#include <optional>
#include <string>

#include "game/record/MatchRecord.h"
#include "game/rules/Board.h"
#include "qv/save/SaveCipher.h"

namespace game::record {

struct ResumePoint {
  crypto::DieSecret secret;   // the die's secret, as the record keeps it
  Snapshot snapshot;          // the last settled position; the start when nothing settled yet
  std::size_t rollsUsed = 0;  // the die goes on with this roll index
  std::uint64_t frame = 0;    // the frame of the last command
  // The last settled action, which a resumed scene plays again so that it is shown, and timed,
  // as it was: the position before its roll, the roll (0: nothing settled yet) and the token it
  // moved (none when the roll settled on its own: passed on or void).
  rules::MatchState before;
  int lastRoll = 0;
  std::optional<std::uint8_t> lastMove;
  // The record ends with a Blitz clock that ran out: the match goes on only to place the seats
  // and show (and, if it was not yet, pay) the result.
  bool timedOut = false;
};

struct ResumeCheck {
  std::optional<ResumePoint> point;
  std::string error;  // why the record cannot be continued
};

// The resume point of an unfinished record: its kept secret opens with the save file's cipher
// and matches the seal, its rolls are the sealed die's, its commands replay on the rules to the
// positions it keeps, and its last command settled (as every record the writer leaves does). A
// match that a seat left is over; one whose Blitz clock ran out goes on to its result.
ResumeCheck PrepareResume(const MatchRecord& record, const qv::SaveCipher& cipher,
                          const rules::Board& board);

}  // namespace game::record
