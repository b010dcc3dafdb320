// Recorded scene matches replayed through the scene from their records alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/LudoProcess.h"
#include "content/match/MatchSimulator.h"
#include "content/match/RecordReplay.h"
#include "content/match/RulesBoard.h"
#include "engine/core/World.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/MatchDriver.h"
#include "game/pause/PauseMenu.h"
#include "game/record/RecordJson.h"
#include "game/record/VerifyRecord.h"

namespace {

using content::match::SeatConfig;
using game::match::GotiColor;
using game::match::MatchDriver;
using game::record::CommandKind;
using game::record::CommandSource;
using game::record::MatchRecord;

// One match to record. The cases build it positionally, so the order of the members matters, and
// `pauses` comes last so that a case can leave it out.
struct Played {
  const char* name;
  bool blitz;
  // Seconds. With `varied` the session is still built with this length, but Record sets another
  // step before each frame it plays.
  float frameTime;
  std::vector<SeatConfig> seats;
  bool varied;  // frame lengths that change from frame to frame, as in a window
  std::uint32_t seed;
  bool pauses = false;  // the pause panel opened and closed now and then by its key
};

// The flag after the colour is true for a computer's seat and false for a person's, which the bot
// plays.
const std::vector<SeatConfig> kComputers{
    {GotiColor::Red, true}, {GotiColor::Yellow, true}, {GotiColor::Blue, true}};
const std::vector<SeatConfig> kPersons{{GotiColor::Green, false}, {GotiColor::Blue, false}};
const std::vector<SeatConfig> kMixed{
    {GotiColor::Red, true}, {GotiColor::Green, false}, {GotiColor::Yellow, true}};

// Frame lengths of a window's clock: never two alike in a row, none a round number.
float VariedLength(std::uint64_t frame) {
  // Picked by frame number alone, so the same seed gives the same match on every run: frame 9
  // takes index 9 % 7 = 2, 0.0152 s. The last entry is followed by the first, so those two must
  // differ as well.
  constexpr float kLengths[] = {0.0161f, 0.0173f, 0.0152f, 0.0339f, 0.0167f, 0.0824f, 0.0158f};
  return kLengths[frame % std::size(kLengths)];
}

// A whole match recorded by the scene; person seats are played by the person bot's taps.
MatchRecord Record(const Played& p) {
  content::match::MatchConfig config;
  config.seats = p.seats;
  config.blitz = p.blitz;
  // Only a Blitz match is given a stake.
  config.stake = p.blitz ? 100 : 0;
  content::match::SimulationOptions options;
  options.frameTime = p.frameTime;
  content::match::MatchSession session(config, options, p.seed);
  // A static member, set before the loop's first Step; Record does not set it back.
  MatchDriver::recordMatches = true;
  engine::World& world = session.runner().world();
  do {
    // Read before Step, so the length and the key press chosen here are for the frame about to be
    // played.
    const std::uint64_t frame = world.time().frameCount;
    if (p.varied) world.SetFixedStep(VariedLength(frame));
    // Opened every 397 frames, closed from 23 frames later on (the key waits its turn behind
    // the person bot's taps).
    const std::uint64_t phase = frame % 397;
    // The panel's real state decides, not the presses sent so far: a press that is still waiting
    // has changed nothing yet.
    const bool paused = game::pause::PauseMenu::IsPaused.Get();
    // Escape both opens and closes the panel, so a press too many would turn it round again. Frame
    // 0 opens it; frames 23, 28, 33 and so on press again only while it is still open, which
    // leaves a waiting press five frames to take effect. Once closed, it stays so until phase 0
    // comes round at frame 397.
    if (p.pauses && ((phase == 0 && !paused) || (phase >= 23 && paused && phase % 5 == 3))) {
      session.runner().PressKey(engine::Key::Escape);
    }
  } while (session.Step());
  EXPECT_TRUE(session.Finished()) << p.name;
  // The driver belongs to the running match, so the record is taken while `session` still lives.
  // The conditional makes a MatchRecord of its own, which outlives both; without a writer it is an
  // empty one.
  const auto* writer = MatchDriver::Instance()->Record();
  return writer != nullptr ? writer->record() : MatchRecord{};
}

// A command whose source is not set matches no source, since an empty optional equals no value.
bool HasSource(const MatchRecord& record, CommandSource source) {
  for (const auto& command : record.commands) {
    if (command.source == source) return true;
  }
  return false;
}

// Each case is played once by the scene, then played again from the record alone. The cases cross
// seats, Blitz, frame lengths and pauses, because a replay has to meet every command at the frame
// it was recorded at.
TEST(RecordReplay, RecordedMatchesReplayAsRecorded) {
  const Played cases[] = {
      {"computers 1/60", false, 1.0f / 60.0f, kComputers, false, 33},
      {"computers 1/15", false, 1.0f / 15.0f, kComputers, false, 4},
      {"mixed 1/15", false, 1.0f / 15.0f, kMixed, false, 5},
      {"persons 1/60", false, 1.0f / 60.0f, kPersons, false, 7},
      {"Blitz computers 1/60", true, 1.0f / 60.0f, kComputers, false, 2},
      {"Blitz mixed 1/15", true, 1.0f / 15.0f, kMixed, false, 9},
      {"Blitz persons 1/15", true, 1.0f / 15.0f, kPersons, false, 11},
      {"mixed, varied frames", false, 1.0f / 60.0f, kMixed, true, 12},
      {"Blitz mixed, varied frames", true, 1.0f / 60.0f, kMixed, true, 13},
      {"Blitz mixed, paused now and then", true, 1.0f / 15.0f, kMixed, false, 14, true},
      {"mixed, varied frames, paused", false, 1.0f / 60.0f, kMixed, true, 15, true},
  };
  for (const Played& p : cases) {
    const MatchRecord record = Record(p);
    ASSERT_TRUE(record.Finished()) << p.name;
    EXPECT_EQ(content::match::ReplayRefusal(record), std::nullopt) << p.name;
    // Compares two truths, so it holds both ways: an even, unpaused match must have exactly one
    // run of frames, and a varied or paused one must not. The paused Blitz case has a fixed 1/15 s
    // step and still has to show more than a single run.
    EXPECT_EQ(record.frames.size() == 1, !p.varied && !p.pauses)
        << p.name << ": a fixed step is one run";
    const auto result = content::match::ReplayRecord(record);
    // The streamed text is evaluated only when the check fails, which is when `difference` holds a
    // value to read.
    EXPECT_FALSE(result.difference)
        << p.name << ": command " << result.difference->command << ": " << result.difference->what;
    // Finding no difference would prove little if the replay had stopped early, so it must also
    // have gone through as many commands as were recorded.
    EXPECT_EQ(result.commands, record.commands.size()) << p.name;
    EXPECT_GT(result.snapshots, 0u) << p.name;
  }
}

// The record the scene writes keeps where each command came from.
TEST(RecordReplay, ARecordNamesEachCommandsSource) {
  const MatchRecord record = Record({"mixed", true, 1.0f / 15.0f, kMixed, false, 9});
  EXPECT_TRUE(HasSource(record, CommandSource::Player));
  EXPECT_TRUE(HasSource(record, CommandSource::Computer));
  for (const auto& command : record.commands) {
    // A command's seat is an index into the record's own seat list, not a colour.
    const bool computerSeat = record.config.seats[command.seat].computer.has_value();
    if (command.source == CommandSource::Computer) {
      EXPECT_TRUE(computerSeat);
    }
    // The checks run from source to seat only: a command with some other source, or none, passes
    // on either kind of seat.
    if (command.source == CommandSource::Player || command.source == CommandSource::Mover) {
      EXPECT_FALSE(computerSeat);
    }
  }
}

// Returns the number of commands when no person moved a token, so callers check the result against
// the size before using it as an index.
std::size_t FirstPlayerMove(const MatchRecord& record) {
  std::size_t i = 0;
  // The bound is tested first; the other two conditions index the list.
  while (i < record.commands.size() && (record.commands[i].kind != CommandKind::Move ||
                                        record.commands[i].source != CommandSource::Player)) {
    ++i;
  }
  return i;
}

// Each case changes one thing in its own copy of a good record, so a difference the replay finds
// can only come from that change.
TEST(RecordReplay, AChangedCommandOrRollIsNamed) {
  const MatchRecord record = Record({"mixed", false, 1.0f / 15.0f, kMixed, false, 5});
  const std::size_t move = FirstPlayerMove(record);
  ASSERT_LT(move, record.commands.size());
  struct Case {
    const char* what;
    MatchRecord changed;
    // Compared for the two changed moves; for the changed roll the test asks only that some
    // difference is found.
    std::size_t command;  // where the difference is to be named
  };
  Case token{"a move with another token", record, move};
  auto& played = token.changed.commands[move].token;
  // The remainder keeps the token in range, the last one becoming 0, so the record still names a
  // token of that seat, only another one.
  played = static_cast<std::uint8_t>((played + 1) % game::rules::kTokensPerSeat);
  Case later{"a move a frame later", record, move};
  // Token and seat stay right; only the moment is wrong, which shows that the replay holds
  // commands to their frames.
  ++later.changed.commands[move].frame;
  Case roll{"another number rolled", record, 0};
  // Always another face of the die: 3 becomes 3 % 6 + 1 = 4, and 6 becomes 1.
  roll.changed.rolls[0] = static_cast<std::uint8_t>(record.rolls[0] % 6 + 1);
  for (const Case& c : {token, later}) {
    const auto result = content::match::ReplayRecord(c.changed);
    ASSERT_TRUE(result.difference) << c.what;
    EXPECT_EQ(result.difference->command, c.command) << c.what << ": " << result.difference->what;
  }
  const auto result = content::match::ReplayRecord(roll.changed);
  EXPECT_TRUE(result.difference) << roll.what;
}

// The frame lengths and sources read back as written; a damaged member is named.
TEST(RecordReplay, FramesAndSourcesReadBackAndDamageIsNamed) {
  // Varied frames give the record several runs of lengths, so the reading back is tried on more
  // than a single entry.
  MatchRecord record = Record({"mixed", false, 1.0f / 60.0f, kMixed, true, 12});
  ASSERT_GT(record.frames.size(), 1u);
  const std::string text = game::record::WriteRecord(record);
  const auto read = game::record::ReadRecord(text);
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(read.record->frames, record.frames) << "every length exact, as a float";
  EXPECT_EQ(*read.record, record);
  struct Damage {
    std::string from, to, error;
  };
  // The texts are matched as written, so they depend on WriteRecord putting no space after a
  // colon. The frame damages insert an entry in front of the recorded ones, which is why each
  // error names frames[0].
  const Damage damages[] = {
      {"\"by\":\"player\"", "\"by\":\"someone\"", "by: expected"},
      {"\"frames\":[", "\"frames\":[-1,", "frames[0]: expected seconds"},
      {"\"frames\":[", "\"frames\":[[1],", "frames[0]: expected seconds"},
      {"\"frames\":[", "\"frames\":[[0.5,0],", "frames[0]: expected a whole number from 1"},
      {"\"start\":", "\"start\":-", "start: expected"},
  };
  for (const Damage& d : damages) {
    std::string damaged = text;
    // Only the first place found is damaged, in a fresh copy of the text for each case.
    const auto at = damaged.find(d.from);
    ASSERT_NE(at, std::string::npos) << d.from;
    damaged.replace(at, d.from.size(), d.to);
    const auto refused = game::record::ReadRecord(damaged);
    EXPECT_FALSE(refused.record) << d.to;
    EXPECT_NE(refused.error.find(d.error), std::string::npos) << d.to << ": " << refused.error;
  }
}

// Records written before frames and sources were kept still read and verify; the replay
// refuses them with its reason.
TEST(RecordReplay, AnOlderRecordReadsAndVerifiesButIsNotReplayed) {
  MatchRecord older = Record({"computers", false, 1.0f / 60.0f, kComputers, false, 33});
  // These three members are what such a record lacks: the start frame, the frame lengths and each
  // command's source.
  older.startFrame.reset();
  older.frames.clear();
  for (auto& command : older.commands) command.source.reset();
  const auto read = game::record::ReadRecord(game::record::WriteRecord(older));
  ASSERT_TRUE(read.record) << read.error;
  // Members that were absent must come back absent, not filled in with defaults, or the records
  // would not be equal.
  EXPECT_EQ(*read.record, older);
  EXPECT_TRUE(game::record::VerifyRecord(older, content::match::RulesBoard()).Sound());
  const auto refusal = content::match::ReplayRefusal(older);
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("older version"), std::string::npos) << *refusal;
}

// The command: 0 with its verdict for the record as the game wrote it, 1 naming the first
// command that differs, 2 for what is no record or cannot be replayed.
TEST(RecordReplay, LudoReplayChecksARecordOnDisk) {
  const MatchRecord record = Record({"mixed", true, 1.0f / 15.0f, kMixed, false, 9});
  ASSERT_TRUE(record.Finished());
  LudoProcess process;
  const auto good = process.scratch() / "good.json";
  WriteFile(good, game::record::WriteRecord(record));
  auto changed = record;
  const std::size_t move = FirstPlayerMove(record);
  ASSERT_LT(move, record.commands.size());
  changed.commands[move].token =
      static_cast<std::uint8_t>((changed.commands[move].token + 1) % game::rules::kTokensPerSeat);
  const auto bad = process.scratch() / "changed.json";
  WriteFile(bad, game::record::WriteRecord(changed));
  // Half of the text breaks off inside the JSON, so it is refused at parsing, before anything in
  // it is judged.
  const auto cut = process.scratch() / "cut.json";
  const std::string text = game::record::WriteRecord(record);
  WriteFile(cut, text.substr(0, text.size() / 2));
  // All commands are kept; taking out the revealed secret is enough for the record to count as a
  // match that has not ended.
  auto unfinished = record;
  unfinished.secret.reset();
  const auto open = process.scratch() / "unfinished.json";
  WriteFile(open, game::record::WriteRecord(unfinished));
  struct Case {
    std::filesystem::path file;
    int exitCode;
    std::string out;  // the start of standard output
    std::string err;  // a part of standard error
  };
  const Case cases[] = {
      {good, 0, "replayed " + std::to_string(record.commands.size()) + " commands", ""},
      {bad, 1, "differs at command " + std::to_string(move) + ": ", ""},
      {cut, 2, "", "not JSON"},
      {open, 2, "", "has not ended"},
  };
  for (const Case& c : cases) {
    const auto run = process.Run({"replay", c.file.string(), "--check"});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.file << ": " << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with(c.out)) << c.file << ": " << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.file << ": " << run.err;
    // A matching start of the output cannot show that nothing was printed, so a refusal is checked
    // for that separately.
    if (c.exitCode == 2) {
      EXPECT_EQ(run.out, "");
    }
  }
}

// Without --check the replay is shown in a window, at the record's pace, and leaves the
// player's save folder as it was.
TEST(RecordReplay, LudoReplayShowsARecordInAWindow) {
  const MatchRecord record = Record({"computers", false, 1.0f / 60.0f, kComputers, false, 33});
  LudoProcess process;
  // SDL's dummy drivers let the window and the sound open on a machine with neither a display nor
  // a sound card.
  process.SetEnv("SDL_VIDEODRIVER", "dummy");
  process.SetEnv("SDL_AUDIODRIVER", "dummy");
  const auto file = process.scratch() / "match.json";
  WriteFile(file, game::record::WriteRecord(record));
  // A folder the test itself never creates, so a `matches` folder found in it afterwards could
  // only come from the replay.
  const auto data = process.scratch() / "data";
  const auto run = process.Run({"replay", file.string(), "--frames", "30", "--software",
                                "--data-dir", data.string(), "--log-level", "warn"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(data / "matches")) << "the replay kept no record";
}

}  // namespace
