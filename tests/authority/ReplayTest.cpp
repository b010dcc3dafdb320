// A recorded scene match replayed through the scene from its record alone.
#include <gtest/gtest.h>

#include <string>

#include "../app/LudoProcess.h"
#include "MatchFixture.h"
#include "content/match/RecordReplay.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "game/record/RecordJson.h"

namespace {

using game::match::MatchDriver;
using matchtest::GotiColor;

// A whole match of three computer seats, recorded by the scene.
game::record::MatchRecord Recorded(bool blitz, float frameTime) {
  content::match::MatchConfig config = matchtest::Seats(
      {{GotiColor::Red, true}, {GotiColor::Yellow, true}, {GotiColor::Blue, true}});
  config.blitz = blitz;
  matchtest::MatchWorld match(config, frameTime, 33);
  MatchDriver::recordMatches = true;
  match.Load();
  EXPECT_TRUE(match.StepUntil(
      [&] { return match.results().gameState != game::match::GameState::Playing; }, 400000));
  const auto* writer = MatchDriver::Instance()->Record();
  return writer != nullptr ? writer->record() : game::record::MatchRecord{};
}

TEST(RecordReplay, ARecordedMatchReplaysClean) {
  const auto record = Recorded(false, 1.0f / 60.0f);
  ASSERT_TRUE(record.Finished());
  const auto result = content::match::ReplayRecord(record, 1.0f / 60.0f);
  EXPECT_FALSE(result.difference) << "frame " << result.difference->frame << ": "
                                  << result.difference->what;
  EXPECT_EQ(result.commands, record.commands.size());
  EXPECT_GT(result.snapshots, 0u);
}

TEST(RecordReplay, AChangedCommandOrSnapshotIsNamedByItsFrame) {
  const auto record = Recorded(false, 1.0f / 60.0f);
  ASSERT_TRUE(record.Finished());
  std::size_t move = 0;
  while (move < record.commands.size() &&
         record.commands[move].kind != game::record::CommandKind::Move) {
    ++move;
  }
  ASSERT_LT(move, record.commands.size());
  struct Case {
    const char* what;
    game::record::MatchRecord changed;
    std::uint64_t frame;  // where the difference is to be named
  };
  Case later{"a move with another token", record, record.commands[move].frame};
  auto& token = later.changed.commands[move].token;
  token = static_cast<std::uint8_t>((token + 1) % game::rules::kTokensPerSeat);
  Case otherSnapshot{"another seat's chance after an action", record, 0};
  for (auto& command : otherSnapshot.changed.commands) {
    if (!command.settled) continue;
    auto& state = command.settled->state;
    state.current = static_cast<std::uint8_t>((state.current + 1) % state.seatCount);
    otherSnapshot.frame = command.frame;
    break;
  }
  for (const Case* c : {&later, &otherSnapshot}) {
    const auto result = content::match::ReplayRecord(c->changed, 1.0f / 60.0f);
    ASSERT_TRUE(result.difference) << c->what;
    EXPECT_EQ(result.difference->frame, c->frame) << c->what << ": " << result.difference->what;
  }
}

// The command: 0 with its verdict for the record as the game wrote it, 1 naming the frame of a
// changed command, 2 for what is no record.
TEST(RecordReplay, LudoReplayChecksARecordOnDisk) {
  const auto record = Recorded(false, 1.0f / 60.0f);
  ASSERT_TRUE(record.Finished());
  LudoProcess process;
  const auto good = process.scratch() / "good.json";
  WriteFile(good, game::record::WriteRecord(record));
  auto changed = record;
  std::size_t move = 0;
  while (changed.commands[move].kind != game::record::CommandKind::Move) ++move;
  changed.commands[move].token =
      static_cast<std::uint8_t>((changed.commands[move].token + 1) % game::rules::kTokensPerSeat);
  const auto bad = process.scratch() / "changed.json";
  WriteFile(bad, game::record::WriteRecord(changed));
  const auto cut = process.scratch() / "cut.json";
  const std::string text = game::record::WriteRecord(record);
  WriteFile(cut, text.substr(0, text.size() / 2));
  struct Case {
    std::filesystem::path file;
    int exitCode;
    std::string out;  // the start of standard output
  };
  const Case cases[] = {
      {good, 0, "replayed " + std::to_string(record.commands.size()) + " commands"},
      {bad, 1, "differs at frame " + std::to_string(record.commands[move].frame) + ": "},
      {cut, 2, ""},
  };
  for (const Case& c : cases) {
    const auto run = process.Run({"replay", c.file.string(), "--check"});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.file << ": " << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with(c.out)) << c.file << ": " << run.out;
    if (c.exitCode == 2) {
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
