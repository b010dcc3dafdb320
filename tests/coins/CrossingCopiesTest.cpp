// Two copies of the game, as real processes on one save folder, each moving coins or counters
// from what it loaded while the other does the same: the file ends at the sum of both
// movements, whichever copy saves first.
#include <gtest/gtest.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "PrefsTestSupport.h"
#include "content/match/CoinDefinition.h"
#include "game/keys/PreferenceKeys.h"
#include "platform/files/PosixFileOps.h"

namespace {

using child_process::Child;

qv::SaveCipher BuildCipher() {
  const auto texts = qv::SaveCipher::BuildTexts();
  return qv::SaveCipher::FromTexts(texts.key, texts.iv).value();
}

const std::string& BalanceKey() {
  return content::match::CoinDefinition()->Currency_Prefs_Name;
}

Child StartCopy(const std::filesystem::path& folder, const std::vector<std::string>& action) {
  return child_process::Start(
      COINS_COPY_CHILD, action, {"LUDO_SAVE_KEY", "LUDO_SAVE_IV", "LUDO_SAVE_SETTINGS"},
      {"LUDO_SAVE_SETTINGS=/nonexistent/save-cipher.json", "LUDO_DATA_DIR=" + folder.string()});
}

bool Hears(Child& child, const std::string& word) {
  std::string output;
  child_process::ReadOutput(child.out, output, [&](const std::string& text) {
    return text.find(word + "\n") != std::string::npos;
  });
  return output.find(word + "\n") != std::string::npos;
}

struct Crossing {
  const char* name;
  std::vector<std::string> first;   // saves first
  std::vector<std::string> second;  // loaded before the first saved
  double balance;                   // at the end, from 2000
  int playedGames;                  // at the end, from 4
  int attempts = 1;                 // at the end, from 1
  friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }
};

class CrossingCopies : public ::testing::TestWithParam<Crossing> {};

TEST_P(CrossingCopies, EndAtTheSumOfBothMovements) {
  const Crossing& c = GetParam();
  prefs_test::TempFolder temp;
  const auto folder = temp.path() / "data";
  {
    qv::DAVIROririvErezu start("GameData",
                               {folder, std::make_shared<files::PosixFileOps>(), BuildCipher()});
    start.SetDouble(BalanceKey(), 2000);
    start.SetInt("PlayedGame", 4);
    start.SetInt(keys::Attempts.text, 1);
    // The first daily reward's wait is over.
    start.SetInt(keys::TimerSeted.text, 1);
    start.SetString(keys::StartingTime.text, "00:00:00");
    start.SetString(keys::EndingTime.text, "00:00:01");
    start.SetString(keys::StartingDate.text, "2024-05-14");
    ASSERT_TRUE(start.Save());
  }
  Child first = StartCopy(folder, c.first);
  Child second = StartCopy(folder, c.second);
  ASSERT_GT(first.pid, 0);
  ASSERT_GT(second.pid, 0);
  ASSERT_TRUE(Hears(first, "loaded"));
  ASSERT_TRUE(Hears(second, "loaded"));
  ASSERT_EQ(::write(first.in, "go\n", 3), 3);
  ASSERT_TRUE(Hears(first, "saved"));
  ASSERT_EQ(::write(second.in, "go\n", 3), 3);
  ASSERT_TRUE(Hears(second, "saved"));
  EXPECT_EQ(child_process::Finish(first), 0);
  EXPECT_EQ(child_process::Finish(second), 0);

  qv::DAVIROririvErezu end("GameData",
                           {folder, std::make_shared<files::PosixFileOps>(), BuildCipher()});
  EXPECT_DOUBLE_EQ(end.GetDouble(BalanceKey(), -1), c.balance);
  EXPECT_EQ(end.GetInt("PlayedGame", -1), c.playedGames);
  EXPECT_EQ(end.GetInt(keys::Attempts.text, -1), c.attempts);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CrossingCopies,
    ::testing::Values(
        Crossing{"AdCreditThenStake", {"credit", "250"}, {"stake", "500"}, 1750, 4},
        Crossing{"StakeThenAdCredit", {"stake", "500"}, {"credit", "250"}, 1750, 4},
        Crossing{"TwoFinishedMatches", {"match"}, {"match"}, 2000, 6},
        // An action starts from what the file holds: what the other copy claimed or bought is
        // not paid again.
        Crossing{"TheSameDailyRewardClaimedTwiceIsPaidOnce", {"claim"}, {"claim"}, 3000, 4},
        Crossing{"TheSameItemBoughtTwiceIsPaidOnce", {"buy"}, {"buy"}, 1300, 4},
        Crossing{"NoPurchaseWithCoinsTheOtherCopySpent", {"stake", "1500"}, {"buy"}, 500, 4},
        Crossing{"TheLastAttemptOpensOneChestOnly", {"chest"}, {"chest"}, 2300, 4, 0},
        // The control: a copy that writes the balance as one number erases the
        // other's movement, which is what the merge prevents.
        Crossing{"AbsoluteWriteLosesTheOtherMovement",
                 {"credit", "250"},
                 {"absolute", "-500"},
                 1500,
                 4}),
    [](const ::testing::TestParamInfo<Crossing>& crossing) { return crossing.param.name; });

}  // namespace
