/*
 * Checks how a coin balance is written as text, changed, stored and read back. The formatting
 * tests call the functions directly, while the Account tests run a CurrencyManager with a label in
 * a headless world over an in-memory store. That store outlives a single manager within a test, so
 * a second manager can prove what the first one saved.
 */
#include <gtest/gtest.h>

#include "content/match/MatchConfig.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/AmountInWords.h"
#include "game/economy/CurrencyManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::economy::CurrencyManager;
using game::economy::CurrencyScriptableObject;
using game::economy::FormatAmount;
using game::economy::FormatFixed;

// Each balance is formatted with and without the short units. The unit is picked before rounding:
// 999999 is still below a million, so it is divided by 1000 and 999.999 becomes 1000.0k. The
// decimals grow with the unit, one for k, three for m and six for b.
TEST(AmountInWords, FollowsTheDefaultTable) {
  const CurrencyScriptableObject money;
  const struct {
    double balance;
    const char* inWords;
    const char* plain;
  } rows[] = {{0, "Money0$", "Money0.00$"},
              {950, "Money950$", "Money950.00$"},
              {999, "Money999$", "Money999.00$"},
              {1000, "Money1.0k$", "Money1000.00$"},
              {1500, "Money1.5k$", "Money1500.00$"},
              {999999, "Money1000.0k$", "Money999999.00$"},
              {1234567, "Money1.235m$", "Money1234567.00$"},
              {2500000000, "Money2.500000b$", "Money2500000000.00$"},
              {-5, "Money-5.00$", "Money-5.00$"}};
  for (const auto& row : rows) {
    EXPECT_EQ(FormatAmount(row.balance, money.Currency_Title, money.currencyInWords, true,
                           money.Currency_Sign),
              row.inWords);
    EXPECT_EQ(FormatAmount(row.balance, money.Currency_Title, money.currencyInWords, false,
                           money.Currency_Sign),
              row.plain);
  }
}

// Rounding works on the shortest decimal text of the number, not on its binary value: 1.005 is
// stored slightly below the half, yet it is rounded as written and gives 1.01.
TEST(AmountInWords, RoundsHalfAwayFromZeroOnTheShortDecimalForm) {
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-2.5, 0), "-3");
  EXPECT_EQ(FormatFixed(1.005, 2), "1.01");  // 1.00499999999999989... as a double
  EXPECT_EQ(FormatFixed(0.05, 1), "0.1");
  EXPECT_EQ(FormatFixed(9.995, 2), "10.00");
  EXPECT_EQ(FormatFixed(0.0004, 3), "0.000");
  EXPECT_EQ(FormatFixed(123456789012.0, 2), "123456789012.00");
}

class Account : public ::testing::Test {
 protected:
  // Gives each test an empty store, so no balance carries over from another test.
  Account() { qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>()); }
  // Each call adds a new manager over the same store. The label is attached before UpdateCurrency
  // so that it already shows the loaded balance.
  CurrencyManager& Make(bool optimize) {
    auto& object = runner.world().CreateGameObject("coins");
    auto& label = runner.world().CreateGameObject("label").AddComponent<engine::TextMesh>();
    auto& coins = object.AddComponent<CurrencyManager>(definition);
    coins.optimizeItMore = optimize;
    coins.textLabels.emplace_back(label);
    coins.UpdateCurrency();
    return coins;
  }
  engine::HeadlessRunner runner;
  std::shared_ptr<const CurrencyScriptableObject> definition =
      std::make_shared<CurrencyScriptableObject>();
};

// 1500 less 2000 leaves -500: a subtraction is neither refused nor stopped at zero, and the
// negative balance is saved and loaded unchanged.
TEST_F(Account, AddsSavesAndReloadsTheBalance) {
  CurrencyManager& coins = Make(true);
  EXPECT_EQ(coins.textLabels[0]->text, "Money0$");
  coins.AddCurrency(1500);
  EXPECT_EQ(coins.textLabels[0]->text, "Money1.5k$") << "refreshed at once when optimised";
  coins.SubCurrency(2000);
  EXPECT_DOUBLE_EQ(coins.Amount(), -500.0) << "the caller guards the balance";
  EXPECT_DOUBLE_EQ(qv::QVPrefs::GetDouble("CurrencyPrefs"), -500.0);
  CurrencyManager& again = Make(true);
  EXPECT_DOUBLE_EQ(again.Amount(), -500.0);
}

TEST_F(Account, WithoutOptimisingTheLabelFollowsAtTheNextFrame) {
  CurrencyManager& coins = Make(false);
  // Lets the first frame pass, so that the label's later change can only come from the added
  // coins.
  runner.Step();
  coins.AddCurrency(999);
  EXPECT_EQ(coins.textLabels[0]->text, "Money0$");
  runner.Step();
  EXPECT_EQ(coins.textLabels[0]->text, "Money999$");
}

TEST_F(Account, IsCappedAtTheLargestBalanceInMemory) {
  CurrencyManager& coins = Make(true);
  // 2e28 lies above MaxCurrencyAmount, so the balance must come down to that limit.
  coins.AddCurrency(2e28);
  runner.Step();
  EXPECT_DOUBLE_EQ(coins.Amount(), definition->MaxCurrencyAmount);
}

// "NaN" and "Infinity" are texts a double may be stored as, but no balance: read as 0, they
// can neither show as a fortune nor cover a stake.
TEST_F(Account, ANonFiniteStoredBalanceReadsAsZeroAndCoversNoStake) {
  for (const char* text : {"NaN", "Infinity", "-Infinity", " Infinity "}) {
    SCOPED_TRACE(text);
    // Written as a string under the balance's own key, because the manager reads its number from
    // that text.
    qv::QVPrefs::SetString(definition->Currency_Prefs_Name, text);
    // Starts capturing before the manager loads the balance, since the warning is logged during
    // loading; a new capture per text keeps an earlier warning from counting.
    engine::LogCapture log;
    CurrencyManager& coins = Make(true);
    EXPECT_EQ(coins.Amount(), 0.0);
    EXPECT_EQ(coins.textLabels[0]->text, "Money0$");
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "not a number of coins"));

    std::string error;
    EXPECT_FALSE(content::match::TakeStakeFromBalance(10, error));
    EXPECT_NE(error.find("Not enough coins"), std::string::npos) << error;
    // The odd text is still there, so neither loading it as 0 nor the refused stake has
    // overwritten it.
    EXPECT_EQ(qv::QVPrefs::GetString(definition->Currency_Prefs_Name, ""), text)
        << "a refused stake writes nothing";
  }
}

}  // namespace
