// The verifier on records of matches played on the rules model: sound ones of every variant,
// and each kind of tampering refused with the first fault named.
#include <gtest/gtest.h>

#include <functional>

#include "RecordedMatch.h"
#include "content/match/RulesBoard.h"
#include "game/record/VerifyRecord.h"
#include "platform/files/MemoryFileOps.h"

namespace {

using game::record::CommandKind;
using game::record::MatchRecord;
using game::record::RecordFault;
using game::rules::Variant;

// Keeps the first `commands` commands and the rolls they used.
void Cut(MatchRecord& record, std::size_t commands) {
  // The record must hold at least this many commands: resize would pad a shorter one with empty
  // commands instead of cutting it.
  record.commands.resize(commands);
  std::size_t rolls = 0;
  // The comparison adds 1 for a Roll command and 0 for others, so the kept rolls are the leading
  // ones that the kept commands made; two Roll commands among five leave two rolls.
  for (const auto& command : record.commands) rolls += command.kind == CommandKind::Roll;
  record.rolls.resize(rolls);
}

// GoogleTest builds a new fixture for each test, so the in-memory folder starts empty and no test
// finds records written by another.
struct Verify : ::testing::Test {
  game::record::RecordFolder folder{"/save/matches", std::make_shared<files::MemoryFileOps>()};

  game::record::RecordVerdict Check(const MatchRecord& record) {
    return game::record::VerifyRecord(record, content::match::RulesBoard());
  }
};

TEST_F(Verify, EveryVariantPlayedToItsEndIsSound) {
  for (const Variant variant :
       {Variant::NormalLudo, Variant::AtomicLudo, Variant::AntiLudo, Variant::OneKickedLudo}) {
    for (const std::uint64_t seed : {1u, 2u}) {
      const auto played =
          record_test::PlayRecordedMatch(folder, record_test::FourSeats(variant), seed);
      const auto verdict = Check(played.record);
      EXPECT_TRUE(verdict.Sound()) << verdict.message;
      EXPECT_EQ(verdict.rolls, played.record.rolls.size());
      EXPECT_EQ(verdict.replayed, played.record.commands.size());
      // A command's settled snapshot is optional, so the snapshot count has only a lower bound,
      // while rolls and commands must be counted exactly.
      EXPECT_GT(verdict.snapshots, played.record.commands.size() / 2);
    }
  }
}

TEST_F(Verify, RefusesEachKindOfTamperingWithTheFirstFault) {
  const auto played =
      record_test::PlayRecordedMatch(folder, record_test::FourSeats(Variant::NormalLudo), 9);
  // The first move command, and the first roll whose number it used.
  std::size_t move = 0;
  while (played.record.commands[move].kind != CommandKind::Move) ++move;
  // The message is a fragment looked for in the verdict's text, not the whole text.
  struct Case {
    const char* what;
    std::function<void(MatchRecord&)> change;
    RecordFault fault;
    const char* message;
  };
  // The match was played with seed 9, so this secret fits neither its seal nor its rolls.
  const auto otherSecret = crypto::DieSecretFromSeed(10);
  // The value % 6 + 1 is always another valid face: 3 becomes 4 and 6 becomes 1. The lambdas
  // capturing by reference use move and otherSecret, which outlive the loop below.
  const Case cases[] = {
      {"a changed roll", [](MatchRecord& r) { r.rolls[5] = r.rolls[5] % 6 + 1; }, RecordFault::Roll,
       "roll 5 is"},
      {"another secret", [&](MatchRecord& r) { r.secret = crypto::ToHex(otherSecret); },
       RecordFault::Seal, "does not match the seal"},
      {"another seal", [&](MatchRecord& r) { r.seal = crypto::DieSeal(otherSecret); },
       RecordFault::Seal, "does not match the seal"},
      {"secret and seal of another seed, rolls kept",
       [&](MatchRecord& r) {
         // Secret and seal are changed together so that they agree; the seal check then passes and
         // the fault shows only in the rolls.
         r.secret = crypto::ToHex(otherSecret);
         r.seal = crypto::DieSeal(otherSecret);
       },
       RecordFault::Roll, "the sealed die gives"},
      {"a moved token",
       [&](MatchRecord& r) { r.commands[move].settled->state.tokens[0][0].moveTo += 1; },
       RecordFault::Snapshot, "is not the one its commands and rolls lead to"},
      {"a move by another seat",
       [&](MatchRecord& r) {
         // The modulo keeps the seat within the four seats: 3 becomes 0.
         r.commands[move].seat = static_cast<std::uint8_t>((r.commands[move].seat + 1) % 4);
       },
       RecordFault::Command, "has the chance"},
      {"a move with no roll",
       [&](MatchRecord& r) {
         // The copy goes in front of the original and takes the roll, which leaves the second move
         // with none.
         r.commands.insert(r.commands.begin() + static_cast<std::ptrdiff_t>(move),
                           r.commands[move]);
         // Both snapshots are dropped so that the expected fault is the command's and not a
         // snapshot mismatch.
         r.commands[move].settled.reset();
         r.commands[move + 1].settled.reset();
       },
       RecordFault::Command, "no roll to use"},
      {"the last commands cut off", [](MatchRecord& r) { Cut(r, r.commands.size() - 6); },
       RecordFault::Command, "before the match is over"},
      {"the secret hidden again", [](MatchRecord& r) { r.secret.reset(); }, RecordFault::Unfinished,
       "has not ended"},
  };
  for (const Case& c : cases) {
    // Each case edits its own copy, so changes do not add up from case to case.
    MatchRecord tampered = played.record;
    c.change(tampered);
    const auto verdict = Check(tampered);
    EXPECT_EQ(verdict.fault, c.fault) << c.what << ": " << verdict.message;
    EXPECT_NE(verdict.message.find(c.message), std::string::npos)
        << c.what << ": " << verdict.message;
  }
}

TEST_F(Verify, ABlitzTimeOutEndsTheReplayButNotTheDiceCheck) {
  auto played = record_test::PlayRecordedMatch(
      folder, record_test::FourSeats(Variant::NormalLudo, true), 12, false);
  MatchRecord& record = played.record;
  Cut(record, 40);
  const std::size_t rolls = record.rolls.size();
  // Copied before push_back, which may move the vector's elements; the time-out then carries the
  // same state as the command before it.
  const auto after = record.commands.back().settled;
  record.commands.push_back({900, 0, CommandKind::TimeOut, 0, after});
  // The secret belongs to seed 12, with which the match was played; without one the verdict would
  // be Unfinished.
  record.secret = crypto::ToHex(crypto::DieSecretFromSeed(12));
  const auto verdict = Check(record);
  EXPECT_TRUE(verdict.Sound()) << verdict.message;
  // The record now holds 41 commands, and the replay stops before the time-out, the last of them.
  EXPECT_EQ(verdict.replayed, 40u);
  EXPECT_EQ(verdict.rolls, rolls);
}

}  // namespace
