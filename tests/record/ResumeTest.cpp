// Resuming from a record: a match cut at any settled action and continued from its record ends
// as the uninterrupted match did; a record that was edited, or whose secret cannot be opened,
// is refused.
#include <gtest/gtest.h>

#include <functional>

#include "RecordedMatch.h"
#include "content/match/RulesBoard.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordFolder.h"
#include "game/record/ResumePoint.h"
#include "platform/files/MemoryFileOps.h"

namespace {

using game::record::MatchRecord;
using game::record::PrepareResume;
using game::rules::Level;
using game::rules::Variant;

struct Resume : ::testing::Test {
  game::record::RecordFolder folder{"/save/matches", std::make_shared<files::MemoryFileOps>()};
};

// Persons and hard computers only: each seat's choice follows from the position and the roll
// index, as it must for a resumed match to play as the uninterrupted one.
game::record::RecordConfig Seats(Variant variant, bool blitz) {
  return {variant,
          {{1, "Ann", std::nullopt}, {2, "Bot", Level::Hard}, {4, "Cem", std::nullopt}},
          blitz,
          blitz ? 50 : 0};
}

TEST_F(Resume, AMatchCutAtAnySettledActionEndsAsTheUninterruptedOne) {
  for (const Variant variant :
       {Variant::NormalLudo, Variant::AtomicLudo, Variant::AntiLudo, Variant::OneKickedLudo}) {
    const bool blitz = variant == Variant::AtomicLudo;
    const auto whole = record_test::PlayRecordedMatch(folder, Seats(variant, blitz), 31);
    // A match stopped before its first action settled has no record: it starts anew.
    for (const int cut : {1, 17, 90}) {
      const auto interrupted =
          record_test::PlayRecordedMatch(folder, Seats(variant, blitz), 31, false, cut);
      // What the next run finds on disk.
      const auto read = game::record::LoadRecordFile(*folder.fileOps(), interrupted.path);
      ASSERT_TRUE(read.record) << read.error;
      const auto check =
          PrepareResume(*read.record, record_test::TestCipher(), content::match::RulesBoard());
      ASSERT_TRUE(check.point) << "cut " << cut << ": " << check.error;
      EXPECT_EQ(check.point->rollsUsed, read.record->rolls.size());
      const auto resumed =
          record_test::ResumeRecordedMatch(folder, interrupted.path, *read.record, *check.point);
      EXPECT_EQ(resumed.record, whole.record)
          << "variant " << static_cast<int>(variant) << ", cut at " << cut;
    }
  }
}

TEST_F(Resume, RefusesARecordThatCannotGoOnAsItWasPlayed) {
  const auto played =
      record_test::PlayRecordedMatch(folder, Seats(Variant::NormalLudo, true), 32, false, 40);
  struct Case {
    const char* what;
    std::function<void(MatchRecord&)> change;
    const char* error;
  };
  const Case cases[] = {
      {"a token moved on by hand",
       [](MatchRecord& r) { r.commands.back().settled->state.tokens[0][0].moveTo = 50; },
       "is not the one its commands and rolls lead to"},
      {"a better roll", [](MatchRecord& r) { r.rolls[2] = r.rolls[2] % 6 + 1; }, "roll 2 is"},
      {"no kept secret", [](MatchRecord& r) { r.kept.reset(); }, "keeps no secret"},
      {"another match's kept secret",
       [](MatchRecord& r) {
         r.kept =
             game::record::KeepSecret(crypto::DieSecretFromSeed(33), record_test::TestCipher());
       },
       "keeps no secret"},
      {"a last command unsettled", [](MatchRecord& r) { r.commands.back().settled.reset(); },
       "did not settle"},
      {"a match already over",
       [](MatchRecord& r) { r.secret = crypto::ToHex(crypto::DieSecretFromSeed(32)); },
       "the match is over"},
  };
  for (const Case& c : cases) {
    MatchRecord changed = played.record;
    c.change(changed);
    const auto check =
        PrepareResume(changed, record_test::TestCipher(), content::match::RulesBoard());
    EXPECT_FALSE(check.point) << c.what;
    EXPECT_NE(check.error.find(c.error), std::string::npos) << c.what << ": " << check.error;
  }
  const auto clean =
      PrepareResume(played.record, record_test::TestCipher(), content::match::RulesBoard());
  ASSERT_TRUE(clean.point) << clean.error;
  EXPECT_EQ(clean.point->snapshot.clocks.size(), 3u) << "the Blitz clocks come back";
  EXPECT_EQ(clean.point->snapshot, *played.record.commands.back().settled);
}

}  // namespace
