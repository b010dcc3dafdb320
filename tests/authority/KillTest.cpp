// The real game binary killed at seeded moments of matches of every variant, and started again
// on the same save folder: the continued match ends as the uninterrupted one from the same seed
// did (the same rolls, moves, positions and result), and the coins come out the same.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LudoProcess.h"
#include "RecordPlay.h"
#include "WallClockWait.h"
#include "game/record/RecordFolder.h"
#include "platform/files/DiskFileOps.h"

namespace {

using authoritytest::FirstDifference;
using authoritytest::Play;
using authoritytest::PlayOf;
using game::record::MatchRecord;

// One player's machine: a save folder with coins in it, and the game run on it.
struct Machine {
  Machine() {
    game_.SetEnv("LUDO_DATA_DIR", save().string());
    std::filesystem::create_directories(save());
    EXPECT_EQ(game_.Run({"prefs", "set", "CurrencyPrefs", "500"}).exitCode, 0);
  }
  std::filesystem::path save() const { return game_.scratch() / "save"; }
  std::vector<std::string> Simulate(std::vector<std::string> words) const {
    words.insert(words.begin(), "simulate");
    words.insert(words.end(), {"--save-folder", save().string()});
    return words;
  }
  std::string Coins() const { return game_.Run({"prefs", "get", "CurrencyPrefs"}).out; }
  // The match records on disk (the set-aside ones left out).
  std::vector<game::record::RecordFolder::Entry> Records() const {
    return game::record::RecordFolder(game::record::RecordFolder::In(save()),
                                      files::MakeDiskFileOps())
        .List();
  }
  std::size_t CommandsOnDisk() const {
    const auto records = Records();
    return records.empty() || !records.back().record ? 0 : records.back().record->commands.size();
  }
  bool RecordOnDisk() const { return !Records().empty(); }
  // Goes on with the folder's unfinished match, given the same words (the set-up is the
  // record's, the seed and frame time are the run's), and reads its one record back.
  std::optional<MatchRecord> Continue(std::vector<std::string> setUp) const {
    setUp.push_back("--continue");
    const LudoRun continued = game_.Run(Simulate(setUp));
    EXPECT_EQ(continued.exitCode, 0) << continued.err;
    auto records = Records();
    if (records.size() != 1 || !records.front().record) {
      ADD_FAILURE() << records.size() << " records; "
                    << (records.empty() ? std::string() : records.front().error);
      return std::nullopt;
    }
    return std::move(*records.front().record);
  }
  LudoProcess game_;
};

struct Case {
  const char* what;
  std::vector<std::string> setUp;
};

// Every variant; persons, computers and both; Blitz among them; 1/15 and 1/60 s frames.
const std::vector<Case> kCases = {
    {"normal, persons and a computer",
     {"--variant", "normal", "--seats", "3", "--computer", "1", "--frame-time", "1/15"}},
    {"atomic, computers Easy and Hard",
     {"--variant", "atomic", "--seats", "4", "--computer", "all", "--computer-level", "Red=hard",
      "--frame-time", "1/15"}},
    {"anti, persons only", {"--variant", "anti", "--seats", "2", "--computer", "none"}},
    {"onekicked, a person and computers",
     {"--variant", "onekicked", "--seats", "3", "--computer", "2,3", "--frame-time", "1/15"}},
    {"normal Blitz, a person and computers",
     {"--variant", "normal", "--seats", "3", "--computer", "1,3", "--blitz", "--stake", "20"}},
    {"anti Blitz, computers",
     {"--variant", "anti", "--seats", "2", "--computer", "all", "--blitz", "--stake", "30",
      "--frame-time", "1/15"}},
};

TEST(KilledGame, AMatchKilledAtARandomMomentGoesOnAsTheUninterruptedOne) {
  std::mt19937 moments(1619);
  std::uint32_t seed = 40;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> setUp = c.setUp;
    setUp.insert(setUp.end(), {"--seed", std::to_string(++seed)});

    const Machine whole;
    ASSERT_EQ(whole.game_.Run(whole.Simulate(setUp)).exitCode, 0);
    const auto wholeRecords = whole.Records();
    ASSERT_EQ(wholeRecords.size(), 1u);
    ASSERT_TRUE(wholeRecords.front().record) << wholeRecords.front().error;
    const MatchRecord& played = *wholeRecords.front().record;
    ASSERT_TRUE(played.Finished());

    const Machine killed;
    const std::size_t moment =
        std::uniform_int_distribution<std::size_t>(1, played.commands.size() * 3 / 4)(moments);
    std::vector<std::string> paced = killed.Simulate(setUp);
    paced.insert(paced.end(), {"--speed", "200"});
    const pid_t pid = killed.game_.Start(paced);
    ASSERT_GT(pid, 0);
    const auto reached =
        testsupport::StepUntilAnswered([] {}, [&] { return killed.CommandsOnDisk() >= moment; });
    ::kill(pid, SIGKILL);
    const LudoRun stopped = killed.game_.Finish(pid);
    ASSERT_TRUE(reached) << "command " << moment << " never reached the disk";
    ASSERT_EQ(stopped.exitCode, 128 + SIGKILL) << "the match ended before the kill";

    const auto continued = killed.Continue(setUp);
    ASSERT_TRUE(continued);
    const Play resumed = PlayOf(*continued);
    EXPECT_TRUE(resumed == PlayOf(played))
        << "killed at command " << moment
        << " or after it: " << FirstDifference(PlayOf(played), resumed);
    EXPECT_EQ(killed.Coins(), whole.Coins());
  }
}

// The record is on disk from the match's start: a Blitz match killed before its first action
// settles goes on from its first position, and the stake taken for it is not lost.
TEST(KilledGame, ABlitzMatchKilledBeforeItsFirstActionGoesOnWithItsStake) {
  const std::vector<std::string> setUp = {
      "--variant", "normal", "--seats", "2",  "--computer",   "all", "--blitz",
      "--stake",   "40",     "--seed",  "77", "--frame-time", "1/15"};
  const Machine whole;
  ASSERT_EQ(whole.game_.Run(whole.Simulate(setUp)).exitCode, 0);

  const Machine killed;
  std::vector<std::string> paced = killed.Simulate(setUp);
  paced.insert(paced.end(), {"--speed", "1"});
  const pid_t pid = killed.game_.Start(paced);
  ASSERT_GT(pid, 0);
  const auto started = testsupport::StepUntilAnswered([] {}, [&] { return killed.RecordOnDisk(); });
  ::kill(pid, SIGKILL);
  killed.game_.Finish(pid);
  ASSERT_TRUE(started) << "the record never reached the disk";
  ASSERT_EQ(killed.CommandsOnDisk(), 0u) << "killed after the first action: the case is not tested";

  const auto continued = killed.Continue(setUp);
  ASSERT_TRUE(continued);
  const auto wholeRecords = whole.Records();
  ASSERT_EQ(wholeRecords.size(), 1u);
  const Play played = PlayOf(*wholeRecords.front().record);
  EXPECT_TRUE(PlayOf(*continued) == played) << FirstDifference(played, PlayOf(*continued));
  EXPECT_EQ(killed.Coins(), whole.Coins());
}

}  // namespace
