// The record file: what the writer leaves on disk after each settled action (also after a power
// cut), what the reader refuses and why, the kept secret, and the matches folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "RecordedMatch.h"
#include "content/match/RulesBoard.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordFolder.h"
#include "game/record/RecordJson.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "platform/files/RoundLentFileOps.h"

namespace {

using game::record::MatchRecord;
using game::record::ReadRecord;
using game::record::RecordFolder;
using game::record::RecordWriter;
using game::rules::Variant;
using record_test::FourSeats;
using record_test::PlayRecordedMatch;

// A path inside the in-memory file system of the fixture; the tests write no real folder.
const std::filesystem::path kFolder = "/save/matches";

// The folder holds the same disk object as the fixture, so tests can inspect, or wrap in another
// FileOps, exactly what the record code writes to. disk must be declared before folder, which is
// built from it.
struct RecordFile : ::testing::Test {
  std::shared_ptr<files::MemoryFileOps> disk = std::make_shared<files::MemoryFileOps>();
  RecordFolder folder{kFolder, disk};

  std::string Text(const std::filesystem::path& path) {
    std::string text;
    // ReadAll returns an error that is false on success and hands the text back through its
    // argument. A failed read is reported here but does not stop the calling test.
    EXPECT_FALSE(disk->ReadAll(path, text)) << path;
    return text;
  }
};

TEST_F(RecordFile, AFinishedMatchReadsBackAsItWasPlayed) {
  for (const Variant variant :
       {Variant::NormalLudo, Variant::AtomicLudo, Variant::AntiLudo, Variant::OneKickedLudo}) {
    // One variant of the four runs with clocks, which gives the last check of the loop both of its
    // outcomes: four clocks or none.
    const bool blitz = variant == Variant::AntiLudo;
    const auto played = PlayRecordedMatch(folder, FourSeats(variant, blitz), 11);
    const std::string text = Text(played.path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line of compact JSON";
    const auto read = ReadRecord(text);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, played.record);
    // Comparing records alone would miss a field that reading ignores; writing the record again
    // must also give back the same bytes.
    EXPECT_EQ(game::record::WriteRecord(*read.record), text);
    EXPECT_TRUE(read.record->Finished());
    EXPECT_FALSE(read.record->kept) << "the kept secret goes once the secret is revealed";
    EXPECT_EQ(read.record->commands.back().settled->clocks.size(), blitz ? 4u : 0u);
  }
}

TEST_F(RecordFile, EverySettledActionIsOnDiskAndSurvivesAPowerCut) {
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(3);
  auto writer = RecordWriter::Start(folder, FourSeats(Variant::NormalLudo), secret,
                                    record_test::TestCipher());
  game::rules::MatchState state = writer.record().StartState();
  // Reads what a power cut at this moment would leave, not the live file. If that text can't be
  // read, an empty record is returned, so the checks that follow fail without touching an empty
  // optional.
  const auto durable = [&] {
    std::string text;
    EXPECT_FALSE(disk->PowerLossImage()->ReadAll(writer.path(), text));
    auto read = ReadRecord(text);
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(MatchRecord{});
  };
  EXPECT_EQ(durable(), writer.record()) << "the record is on disk from the start";
  EXPECT_TRUE(durable().commands.empty());
  writer.AddRoll(10, 0, 6);
  EXPECT_TRUE(durable().commands.empty()) << "nothing more is written before an action settles";
  // The test moves its own state along beside the writer, because Settle stores the position it is
  // given. The order is that of a real action: roll, command, apply, settle.
  state.Roll(6);
  writer.AddCommand({50, 0, game::record::CommandKind::Move, 0, std::nullopt});
  state.Apply(content::match::RulesBoard(), 0);
  ASSERT_TRUE(writer.Settle(state));
  EXPECT_EQ(durable(), writer.record());
  // The roll and the move count as two commands, and the position hangs on the later one.
  EXPECT_EQ(durable().commands.size(), 2u);
  EXPECT_TRUE(game::record::SamePosition(durable().commands.back().settled->state, state));
  writer.AddRoll(90, 0, 2);
  EXPECT_EQ(durable().commands.size(), 2u) << "an unsettled roll stays in memory";
  // While the match runs, the record must not show its secret in the open, yet the holder of the
  // save cipher must get it back from the kept form to go on with the match.
  EXPECT_FALSE(durable().secret);
  EXPECT_EQ(game::record::KeptSecret(durable(), record_test::TestCipher()), secret);
}

// The browser's save folder lends its lock only in save rounds: a match left between two
// rounds ends with its writer gone, and the round still writes the finished record.
TEST_F(RecordFile, AWriteDeferredToTheNextRoundIsMadeThereEvenAfterTheWriterIsGone) {
  const auto rounds = std::make_shared<files::SaveRounds>();
  // Wraps the fixture's own disk, so the test can look beneath the lending layer and see that
  // nothing has reached the disk before the round runs.
  const RecordFolder lent(kFolder, std::make_shared<files::RoundLentFileOps>(disk, rounds, [] {}));
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(5);
  std::filesystem::path path;
  MatchRecord played;
  {
    // The inner scope destroys the writer before rounds->Run(), so the waiting write can't depend
    // on the writer still being there.
    auto writer = RecordWriter::Start(lent, FourSeats(Variant::NormalLudo), secret,
                                      record_test::TestCipher());
    game::rules::MatchState state = writer.record().StartState();
    writer.AddRoll(1, 0, 3);
    state.Roll(3);
    // False means that the text is not on disk yet. The writer's record still takes in the action,
    // as the comparison after the round shows.
    EXPECT_FALSE(writer.Settle(state));
    writer.AddCommand({2, 1, game::record::CommandKind::Leave, 0, std::nullopt});
    EXPECT_FALSE(writer.Finish(secret));
    path = writer.path();
    played = writer.record();
  }
  EXPECT_FALSE(disk->Exists(path)) << "nothing is written outside a round";
  // Settle and Finish both went unwritten, yet they share a single waiting write. Were one queued
  // for each, an older text could be written needlessly before the newest.
  EXPECT_EQ(rounds->waiting(), 1u) << "one retry, writing the newest text";
  rounds->Run();
  const auto read = ReadRecord(Text(path));
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(*read.record, played);
  EXPECT_TRUE(read.record->Finished());
  auto lock = path;
  // The += appends to the file name without a separator, so the lock sits beside the record as
  // NAME.json.lock; a / would look for a file inside it.
  lock += ".lock";
  EXPECT_FALSE(disk->Exists(lock)) << "a finished record's lock file goes";
}

TEST_F(RecordFile, AFailedWriteLosesNothing) {
  auto faults = std::make_shared<files::FaultInjectingFileOps>(disk);
  const RecordFolder faulty(kFolder, faults);
  const crypto::DieSecret secret = crypto::DieSecretFromSeed(4);
  auto writer = RecordWriter::Start(faulty, FourSeats(Variant::NormalLudo), secret,
                                    record_test::TestCipher());
  game::rules::MatchState state = writer.record().StartState();
  writer.AddRoll(1, 0, 3);
  state.Roll(3);
  // The fault is set after Start, so the record has already been created and the failure hits the
  // write made by Settle.
  faults->FailOperation(1, true);
  EXPECT_FALSE(writer.Settle(state));
  faults->ClearFaults();
  writer.AddRoll(2, 1, 5);
  state.Roll(5);
  // This write carries the whole record and not just the newest action, which is how the roll 3
  // from the failed write arrives together with the 5.
  ASSERT_TRUE(writer.Settle(state));
  const auto read = ReadRecord(Text(writer.path()));
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(read.record->rolls, (std::vector<std::uint8_t>{3, 5}));
  EXPECT_TRUE(read.record->commands[0].settled) << "the first action's position came through";
}

TEST_F(RecordFile, TheReaderNamesTheFirstFault) {
  // Played with clocks because one of the cases removes a clock, and finished because another
  // needs the revealed secret.
  const auto played = PlayRecordedMatch(folder, FourSeats(Variant::NormalLudo, true), 5);
  const auto good = nlohmann::json::parse(Text(played.path));
  using Json = nlohmann::json;
  // The first move, which carries the position it settled.
  std::size_t m = 0;
  while (good["commands"][m]["do"] != "move") ++m;
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* error;
  };
  // Each change breaks one rule of an otherwise good record, and the error text is only a part of
  // the expected message. Limits are tested one step outside: a roll of 7 where 6 is the highest,
  // a token at 58 where 57 is the last, seat 4 where 3 is the last.
  const Case cases[] = {
      {"another file", [](Json& j) { j["format"] = "save"; }, "not a match record"},
      {"a later version", [](Json& j) { j["version"] = 2; }, "version 1 only"},
      {"no seal", [](Json& j) { j.erase("seal"); }, "\"seal\" is missing"},
      {"a short seal", [](Json& j) { j["seal"] = "abc"; }, "seal: expected 64"},
      {"an upper-case secret",
       [](Json& j) {
         // Digits stay as they are and the length remains 64, so the letter case is the only thing
         // left to refuse.
         std::string s = j["secret"];
         std::transform(s.begin(), s.end(), s.begin(), ::toupper);
         j["secret"] = s;
       },
       "secret: expected 64 lowercase"},
      {"a roll of 7", [](Json& j) { j["rolls"][3] = 7; },
       "rolls[3]: expected a whole number from 1 to 6"},
      {"a roll too few", [](Json& j) { j["rolls"].erase(j["rolls"].size() - 1); }, "roll commands"},
      {"one seat", [](Json& j) { j["seats"] = Json::array({j["seats"][0]}); },
       "seats: expected 2 to 4"},
      {"a colour twice", [](Json& j) { j["seats"][1]["colour"] = 1; }, "a second seat"},
      {"an unknown level", [](Json& j) { j["seats"][1]["computer"] = "best"; },
       "seats[1].computer"},
      {"a fifth seat's command", [](Json& j) { j["commands"][0]["seat"] = 4; },
       "commands[0].seat: expected a whole number from 0 to 3"},
      {"an unknown command", [](Json& j) { j["commands"][0]["do"] = "jump"; }, "commands[0].do"},
      {"a fifth token", [m](Json& j) { j["commands"][m]["token"] = 4; },
       "token: expected a whole number from 0 to 3"},
      {"a token past its end", [m](Json& j) { j["commands"][m]["after"]["tokens"][0][0][0] = 58; },
       "after.tokens[0][0]: expected a whole number from 0 to 57"},
      {"a seat placed twice",
       [m](Json& j) {
         // Seat 1 appears in both places; the number itself is a valid seat, so only the
         // repetition is wrong.
         j["commands"][m]["after"]["places"] = {1, 1};
       },
       "placed twice"},
      {"a clock short", [m](Json& j) { j["commands"][m]["after"]["clocks"].erase(0); },
       "one clock per seat"},
      {"a negative frame", [m](Json& j) { j["commands"][m]["frame"] = -1; },
       "frame: expected a whole number"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the faults apart, which matters because the reader reports
    // only one.
    Json changed = good;
    c.change(changed);
    const auto read = ReadRecord(changed.dump());
    EXPECT_FALSE(read.record) << c.what;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
  }
  // 1e999 is well-formed JSON but larger than a double can hold, about 1.8e308. The reader must
  // return this as an error like the others and not let an exception out.
  const auto huge = ReadRecord(R"({"format":"ludo match record","version":1e999})");
  EXPECT_FALSE(huge.record);
  EXPECT_NE(huge.error.find("overflow"), std::string::npos) << huge.error;
  const std::string text = Text(played.path);
  // Cuts to nothing, to half, and to just short of the end. Dropping only the final newline would
  // leave complete JSON, so the last cut takes three characters to reach into the object itself.
  for (const std::size_t cut : {std::size_t{0}, text.size() / 2, text.size() - 3}) {
    const auto read = ReadRecord(text.substr(0, cut));
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.error.find("not JSON"), std::string::npos) << read.error;
  }
}

TEST_F(RecordFile, TheKeptSecretOpensOnlyWithTheSaveCipherAndTheSeal) {
  // With finish false the match is still played to its end, but the writer's Finish is not called.
  // The record therefore counts as unfinished and holds the secret in its kept form.
  const auto played = PlayRecordedMatch(folder, FourSeats(Variant::NormalLudo), 6, false);
  ASSERT_FALSE(played.record.Finished());
  const auto& cipher = record_test::TestCipher();
  EXPECT_EQ(game::record::KeptSecret(played.record, cipher), crypto::DieSecretFromSeed(6));
  // The kept text must not contain the secret's plain hex, or anyone reading the file could
  // foretell the dice.
  EXPECT_EQ(played.record.kept->find(crypto::ToHex(crypto::DieSecretFromSeed(6))),
            std::string::npos);
  const auto other =
      qv::SaveCipher::FromTexts("abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef");
  EXPECT_FALSE(game::record::KeptSecret(played.record, *other));
  // Here the cipher is the right one and the kept text is intact; only the seal belongs to seed 7.
  // Opening the text is thus not enough: the secret found must also match the seal.
  MatchRecord resealed = played.record;
  resealed.seal = crypto::DieSeal(crypto::DieSecretFromSeed(7));
  EXPECT_FALSE(game::record::KeptSecret(resealed, cipher)) << "a kept secret of another seal";
  EXPECT_FALSE(game::record::RevealedSecret(played.record));
}

TEST_F(RecordFile, TheFolderKeepsTheNewestFinishedAndEveryDamagedOrUnfinishedRecord) {
  const std::string damaged = "{\"format\":\"ludo match record\",\"vers";
  // The old time in its name puts this file first in the list, which is why front() is expected to
  // be the damaged record further down.
  disk->PutDurableFile(kFolder / "match-20000101T000000Z-00000000.json", damaged);
  const auto unfinished = PlayRecordedMatch(folder, FourSeats(Variant::NormalLudo), 100, false);
  std::vector<std::filesystem::path> finished;
  // Three more finished matches than the folder keeps, so exactly three must go. Seeds alternate
  // between 0 and 1, so many records share a seal and, when played within one second, a name up to
  // the suffix.
  for (std::uint64_t seed = 0; seed < RecordFolder::kKeptFinished + 3; ++seed) {
    finished.push_back(PlayRecordedMatch(folder, FourSeats(Variant::AtomicLudo), seed % 2).path);
  }
  // The order of play need not be the order of names, as records of one second differ only in seal
  // and suffix. Sorting by path puts the three that must be gone at indexes 0 to 2.
  std::sort(finished.begin(), finished.end());
  const auto entries = folder.List();
  // The two extra entries are the damaged record and the unfinished one, which don't count towards
  // the limit.
  ASSERT_EQ(entries.size(), RecordFolder::kKeptFinished + 2);
  EXPECT_FALSE(entries.front().record);
  EXPECT_NE(entries.front().error.find("is damaged: not JSON"), std::string::npos)
      << entries.front().error;
  EXPECT_EQ(Text(kFolder / "match-20000101T000000Z-00000000.json"), damaged);
  for (std::size_t i = 0; i < finished.size(); ++i) {
    EXPECT_EQ(disk->Exists(finished[i]), i >= 3) << finished[i];
  }
  const auto latest = folder.LatestUnfinished();
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->path, unfinished.path);
  std::vector<std::string> names;
  ASSERT_FALSE(disk->List(kFolder, names));
  // Leftovers are checked by name: no temporary file may remain, and the one lock file allowed is
  // that of the unfinished match, which can still be resumed.
  for (const auto& name : names) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    if (name.ends_with(".lock")) {
      EXPECT_EQ(name, unfinished.path.filename().string() + ".lock");
    }
  }
}

TEST_F(RecordFile, RecordsOfOneSeedInOneSecondGetNamesOfTheirOwn) {
  // Taken once and passed to both calls, so the two names can't differ merely because the clock
  // moved on between them.
  const auto now = std::chrono::system_clock::now();
  const std::string seal = crypto::DieSeal(crypto::DieSecretFromSeed(1));
  const auto first = folder.NewRecordPath(seal, now);
  EXPECT_EQ(first.filename().string().substr(0, 6), "match-");
  EXPECT_NE(first.filename().string().find(seal.substr(0, 8) + ".json"), std::string::npos);
  // A file at the first path makes that name taken; the second call must then step aside to the
  // suffix -2 and not hand out a path that would overwrite the record.
  disk->PutDurableFile(first, "x");
  const auto second = folder.NewRecordPath(seal, now);
  EXPECT_NE(second, first);
  EXPECT_NE(second.filename().string().find(seal.substr(0, 8) + "-2.json"), std::string::npos);
}

}  // namespace
