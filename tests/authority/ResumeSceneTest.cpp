// A match of the real scene stopped at any moment and continued from what its record left on
// disk ends as the uninterrupted match did: the same rolls, the same moves, the same positions,
// the same result.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "RecordPlay.h"
#include "TempFolder.h"
#include "content/match/CoinDefinition.h"
#include "content/match/ContinueMatch.h"
#include "content/match/MatchSimulator.h"
#include "game/economy/StoredBalance.h"
#include "game/match/MatchDriver.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordFolder.h"
#include "game/record/RecordJson.h"
#include "game/rules/Variant.h"
#include "qv/save/SaveCipher.h"

namespace {

using namespace matchtest;
using authoritytest::FirstDifference;
using authoritytest::Play;
using authoritytest::PlayOf;
using content::match::SeatConfig;
using game::match::MatchDriver;
using game::record::MatchRecord;

// Every seat a computer's, Easy and Hard mixed: their choices follow from the position.
content::match::MatchConfig Computers(LudoGameMode mode) {
  SeatConfig easy(GotiColor::Red, true);
  SeatConfig hard(GotiColor::Yellow, true);
  hard.level = game::rules::Level::Hard;
  SeatConfig other(GotiColor::Blue, true);
  return Seats({easy, hard, other}, mode);
}

bool Over(MatchWorld& match) {
  return match.results().gameState != game::match::GameState::Playing;
}

const MatchRecord& RecordOf() {
  const game::record::RecordWriter* writer = MatchDriver::Instance()->Record();
  EXPECT_NE(writer, nullptr);
  static const MatchRecord none;
  return writer != nullptr ? writer->record() : none;
}

constexpr std::uint32_t kSeed = 21;

// A match set-up and the frame length it is played at.
struct MatchPlan {
  content::match::MatchConfig config;
  float frameTime = 1.0f / 15.0f;
};

double Coins() {
  return game::economy::ReadStoredBalance(*content::match::CoinDefinition());
}

MatchRecord Uninterrupted(const MatchPlan& setup, const std::shared_ptr<files::FileOps>& disk =
                                                      std::make_shared<files::MemoryFileOps>()) {
  MatchWorld match(setup.config, setup.frameTime, kSeed, disk);
  MatchDriver::recordMatches = true;
  match.Load();
  EXPECT_TRUE(match.StepUntil([&] { return Over(match); }, 400000));
  return RecordOf();
}

// Plays until the record holds `cut` commands, then cuts the power: what the next start finds is
// only what the writer made durable.
std::shared_ptr<files::FileOps> PlayAndStop(const MatchPlan& setup, std::size_t cut) {
  auto disk = std::make_shared<files::MemoryFileOps>();
  MatchWorld match(setup.config, setup.frameTime, kSeed, disk);
  MatchDriver::recordMatches = true;
  match.Load();
  EXPECT_TRUE(
      match.StepUntil([&] { return Over(match) || RecordOf().commands.size() >= cut; }, 400000));
  EXPECT_FALSE(Over(match)) << "the match ended before command " << cut;
  return disk->PowerLossImage();
}

// The next start on what a run left on `disk`: continues its unfinished match to the end.
struct NextStart {
  NextStart(std::shared_ptr<files::FileOps> disk, float frameTime)
      : world(Seats({}), frameTime, kSeed + 1, std::move(disk)) {
    MatchDriver::recordMatches = true;
  }
  void ContinueToTheEnd() {
    auto unfinished = content::match::FindMatchToContinue();
    ASSERT_NE(unfinished, nullptr);
    const double before = Coins();
    content::match::ContinueMatch(unfinished);
    world.Step(2);
    EXPECT_EQ(Coins(), before) << "continuing takes no stake";
    ASSERT_TRUE(world.StepUntil([&] { return Over(world); }, 400000));
  }
  MatchWorld world;
};

// Stopped after its first command, early, half-way and at a few seeded moments, at 1/15 and 1/60 s
// frames, in Blitz and out.
TEST(ResumedScene, AMatchStoppedAtAnyMomentEndsAsTheUninterruptedOne) {
  std::mt19937 moments(19);
  for (const auto& rule : game::rules::Variants()) {
    for (const bool blitz : {false, true}) {
      MatchPlan setup{Computers(rule.variant), blitz ? 1.0f / 60.0f : 1.0f / 15.0f};
      setup.config.blitz = blitz;
      setup.config.stake = blitz ? 50 : 0;
      const Play whole = PlayOf(Uninterrupted(setup));
      ASSERT_TRUE(whole.secret.has_value());
      const std::size_t count = whole.commands.size();
      std::uniform_int_distribution<std::size_t> moment(1, count - 1);
      for (const std::size_t cut :
           {std::size_t{1}, std::size_t{8}, count / 2, moment(moments), moment(moments)}) {
        const std::string what =
            std::string(rule.word) + (blitz ? " Blitz" : "") + ", cut at " + std::to_string(cut);
        NextStart next(PlayAndStop(setup, cut), setup.frameTime);
        next.ContinueToTheEnd();
        const Play resumed = PlayOf(RecordOf());
        EXPECT_TRUE(resumed == whole) << what << ": " << FirstDifference(whole, resumed);
        EXPECT_EQ(content::match::FindMatchToContinue(), nullptr)
            << what << ": a finished match is not offered";
      }
    }
  }
}

TEST(ResumedScene, ABlitzStakeIsPaidOnceWhetherTheMatchStoppedBeforeOrAfterItsPayOut) {
  MatchPlan setup{Computers(LudoGameMode::NormalLudo), 1.0f / 15.0f};
  auto& config = setup.config;
  config.blitz = true;
  config.stake = 50;
  double paid = 0.0;
  std::size_t commands = 0;
  {
    MatchWorld match(config, setup.frameTime, kSeed);
    MatchDriver::recordMatches = true;
    const double start = Coins();
    match.Load();
    ASSERT_TRUE(match.StepUntil([&] { return Over(match); }, 400000));
    paid = Coins();
    EXPECT_EQ(paid - start, 2.0 * config.stake) << "the winnings of a match nobody lost";
    commands = RecordOf().commands.size();
  }
  {
    SCOPED_TRACE("stopped before the pay-out");
    NextStart next(PlayAndStop(setup, commands / 2), setup.frameTime);
    next.ContinueToTheEnd();
    EXPECT_EQ(Coins(), paid);
  }
  {
    SCOPED_TRACE("stopped when a clock ran out, before the pay-out");
    NextStart next(PlayAndStop(setup, commands), setup.frameTime);
    next.ContinueToTheEnd();
    EXPECT_EQ(Coins(), paid);
  }
  {
    SCOPED_TRACE("stopped after the pay-out, before the record's last write");
    auto disk = std::make_shared<files::MemoryFileOps>();
    const MatchRecord finished = Uninterrupted(setup, disk);
    NextStart next(disk, setup.frameTime);
    const game::record::RecordFolder folder(
        game::record::RecordFolder::In(engine::Application::persistentDataPath()), disk);
    const auto entries = folder.List();
    ASSERT_EQ(entries.size(), 1u);
    MatchRecord unfinished = finished;
    unfinished.kept = game::record::KeepSecret(*game::record::RevealedSecret(finished),
                                               qv::SaveCipher::Configured());
    unfinished.secret.reset();
    disk->PutDurableFile(entries.front().path, game::record::WriteRecord(unfinished));
    next.ContinueToTheEnd();
    EXPECT_EQ(Coins(), paid) << "paid once";
    EXPECT_TRUE(PlayOf(RecordOf()) == PlayOf(finished));
  }
}

}  // namespace

namespace {

using authoritytest::FirstDifference;
using authoritytest::Play;
using authoritytest::PlayOf;

// The simulator's session on a save folder, as `ludo simulate --save-folder` plays it: persons
// played by the bot, stopped after `cut` commands (0: played to the end) and continued.
Play SessionPlay(const content::match::MatchConfig& config, float frameTime,
                 const std::filesystem::path& save, std::size_t cut, bool continueMatch) {
  content::match::SimulationOptions options;
  options.frameTime = frameTime;
  options.saveFolder = save;
  options.continueMatch = continueMatch;
  content::match::MatchSession session(config, options, 45);
  while (session.Step()) {
    if (cut > 0 && RecordOf().commands.size() >= cut) break;
  }
  EXPECT_TRUE(session.TakeOutcome().error.empty());
  return PlayOf(RecordOf());
}

// Every 25th command (each run writes its record durably on disk, which takes its time).
TEST(ResumedSession, PersonsAndComputersInBlitzGoOnAsTheUninterruptedMatch) {
  SeatConfig hard(GotiColor::Green, true);
  hard.level = game::rules::Level::Hard;
  auto config = Seats({{GotiColor::Red, true}, {GotiColor::Yellow, false}, hard});
  config.blitz = true;  // no stake: a fresh save holds no coins
  const testsupport::TempFolder whole("resume-whole");
  const Play played = SessionPlay(config, 1.0f / 60.0f, whole.path(), 0, false);
  for (std::size_t cut = 2; cut + 1 < played.commands.size(); cut += 25) {
    const testsupport::TempFolder save("resume-cut");
    SessionPlay(config, 1.0f / 60.0f, save.path(), cut, false);
    const Play resumed = SessionPlay(config, 1.0f / 60.0f, save.path(), 0, true);
    EXPECT_TRUE(resumed == played) << "cut at " << cut << ": " << FirstDifference(played, resumed);
  }
}

}  // namespace
