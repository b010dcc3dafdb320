#pragma once

// Matches played on the rules model alone with the sealed die, recorded as the match driver
// records them: each command with its frame, and the position after every settled action.

#include <cstdint>
#include <memory>

#include "game/record/RecordWriter.h"
#include "platform/files/FileOps.h"

namespace record_test {

struct PlayedMatch {
  std::filesystem::path path;
  game::record::MatchRecord record;
};

// Plays the match of `config` to its end with the die of `matchSeed` (the person seats choose
// at random from `matchSeed` too) and writes its record into `folder`.
PlayedMatch PlayRecordedMatch(const game::record::RecordFolder& folder,
                              game::record::RecordConfig config, std::uint64_t matchSeed,
                              bool finish = true);

// Four seats of the variant: red and yellow persons, blue an easy computer, green a hard one.
game::record::RecordConfig FourSeats(game::rules::Variant variant, bool blitz = false);

// The fixed save cipher of the tests.
const qv::SaveCipher& TestCipher();

}  // namespace record_test
