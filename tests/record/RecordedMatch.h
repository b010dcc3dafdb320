#pragma once

// Matches played on the rules model alone with the sealed die, recorded as the match driver
// records them: each command with its frame, and the position after every settled action.

#include <cstdint>
#include <memory>

#include "game/record/RecordWriter.h"
#include "game/record/ResumePoint.h"

namespace record_test {

struct PlayedMatch {
  std::filesystem::path path;
  game::record::MatchRecord record;
};

// Plays the match of `config` with the die of `matchSeed` into a new record in `folder`: to its
// end (then reveals the secret when `finish`), or until `settleLimit` actions settled.
PlayedMatch PlayRecordedMatch(const game::record::RecordFolder& folder,
                              game::record::RecordConfig config, std::uint64_t matchSeed,
                              bool finish = true, int settleLimit = -1);

// Goes on with a record from its resume point, to the end of the match, and finishes it.
PlayedMatch ResumeRecordedMatch(const game::record::RecordFolder& folder,
                                const std::filesystem::path& path,
                                const game::record::MatchRecord& record,
                                const game::record::ResumePoint& point);

// Four seats of the variant: red and yellow persons, blue an easy computer, green a hard one.
game::record::RecordConfig FourSeats(game::rules::Variant variant, bool blitz = false);

// The fixed save cipher of the tests.
const qv::SaveCipher& TestCipher();

}  // namespace record_test
