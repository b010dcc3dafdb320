// Resuming from a record: a match cut at any settled action and continued from its record ends
// as the uninterrupted match did; a record that was edited, or whose secret cannot be opened,
// is refused.
#include <gtest/gtest.h>

#include <functional>

#include "RecordedMatch.h"
#include "content/match/RulesBoard.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordFolder.h"
#include "game/record/RecordJson.h"
#include "game/record/ResumeOffer.h"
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

// The start offers the newest record that can go on; newer ones that cannot are set aside, their
// text kept under another name; a new match ends what is left unfinished as left.
TEST_F(Resume, TheNewestSoundRecordIsOfferedAndTheOthersSetAsideOrEnded) {
  auto& disk = static_cast<files::MemoryFileOps&>(*folder.fileOps());
  const auto sound =
      record_test::PlayRecordedMatch(folder, Seats(Variant::AntiLudo, false), 41, false, 30);
  MatchRecord edited =
      record_test::PlayRecordedMatch(folder, Seats(Variant::AtomicLudo, false), 42, false, 20)
          .record;
  edited.rolls[1] = edited.rolls[1] % 6 + 1;
  for (const auto& entry : folder.List()) disk.Remove(entry.path);
  const auto at = [&](const char* stamp) {
    return folder.folder() / (std::string("match-") + stamp + "-00000000.json");
  };
  disk.PutDurableFile(at("20270101T000001Z"), game::record::WriteRecord(sound.record));
  disk.PutDurableFile(at("20270101T000002Z"), game::record::WriteRecord(edited));
  disk.PutDurableFile(at("20270101T000003Z"), "{\"format\": \"ludo match rec");

  const auto offer =
      game::record::FindResumable(folder, record_test::TestCipher(), content::match::RulesBoard());
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->path, at("20270101T000001Z"));
  EXPECT_EQ(offer->record, sound.record);
  for (const char* stamp : {"20270101T000002Z", "20270101T000003Z"}) {
    EXPECT_FALSE(disk.Exists(at(stamp))) << stamp;
    EXPECT_TRUE(disk.Exists(game::record::AsidePath(at(stamp)))) << stamp << " is kept";
  }
  EXPECT_EQ(folder.List().size(), 1u);

  game::record::EndUnfinished(folder, record_test::TestCipher());
  const auto ended = game::record::LoadRecordFile(disk, at("20270101T000001Z"));
  ASSERT_TRUE(ended.record) << ended.error;
  EXPECT_TRUE(ended.record->Finished());
  EXPECT_EQ(ended.record->commands.back().kind, game::record::CommandKind::Leave);
  EXPECT_FALSE(
      game::record::FindResumable(folder, record_test::TestCipher(), content::match::RulesBoard()));
}

}  // namespace
