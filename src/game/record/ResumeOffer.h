#pragma once

// Which unfinished match the next start offers to continue, and the end of that offer: a record
// that cannot go on is set aside (renamed, never removed) so it is offered no more, and a new
// match ends every unfinished one as left.

#include <filesystem>
#include <optional>

#include "game/record/RecordFolder.h"
#include "game/record/ResumePoint.h"

namespace game::record {

// An unfinished match that can go on from its last settled action.
struct ResumableMatch {
  std::filesystem::path path;
  MatchRecord record;
  ResumePoint point;
};

// The name a record set aside takes: its own with ".aside" after it, which the folder no longer
// lists as a record.
std::filesystem::path AsidePath(const std::filesystem::path& record);

// The newest unfinished record that PrepareResume accepts. Every damaged record and every
// unfinished one refused on the way is set aside, with one log line on standard error each.
std::optional<ResumableMatch> FindResumable(const RecordFolder& folder,
                                            const qv::SaveCipher& cipher,
                                            const rules::Board& board);

// A new match starts: every unfinished record ends with a leave by the seat that had the chance
// and reveals its secret, as a match left from the pause panel does; one whose secret cannot be
// opened is set aside.
void EndUnfinished(const RecordFolder& folder, const qv::SaveCipher& cipher);

}  // namespace game::record
