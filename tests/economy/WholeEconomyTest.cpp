// The whole economy in one run: start gift, daily rewards, the shop, the prize machine and a
// Blitz match with its stake and payout. No coin may be created or lost on the way.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "content/match/CoinDefinition.h"
#include "engine/ui/Widgets.h"
#include "game/economy/OnStartGift.h"
#include "game/economy/TimeZoneManager.h"
#include "game/match/ComputerAIHandler.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/PrizeMachineSystem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"

namespace {

using game::economy::CurrencyManager;
using game::economy::DateTime;
using game::match::Goti;
using game::match::GotiColor;
using matchtest::MatchWorld;
using qv::QVPrefs;

double Stored() {
  return QVPrefs::GetDouble(content::match::CoinDefinition()->Currency_Prefs_Name);
}

// Builds an object inactive, lets `fill` set its fields, then wakes it.
template <typename T, typename... Args>
T& Wake(engine::World& world, const std::string& name, const std::function<void(T&)>& fill,
        Args&&... args) {
  auto& object = world.CreateGameObject(name);
  object.SetActive(false);
  T& component = object.template AddComponent<T>(std::forward<Args>(args)...);
  fill(component);
  object.SetActive(true);
  return component;
}

TEST(WholeEconomy, TheBalanceIsAlwaysTheSumOfItsMovements) {
  auto config = matchtest::Seats({{GotiColor::Red, false}, {GotiColor::Blue, true}});
  config.blitz = true;
  config.stake = 400;
  MatchWorld match(config);
  engine::World& world = match.runner().world();
  double movements = 0.0;
  const auto check = [&](const char* after, const CurrencyManager& coins) {
    EXPECT_DOUBLE_EQ(coins.Amount(), movements) << after;
    EXPECT_DOUBLE_EQ(Stored(), movements) << after;
  };

  // The first screen: the trusted clock, the shop and the coin account with the start gift.
  auto& clock = Wake<game::economy::TimeZoneManager>(world, "Clock", [](auto&) {});
  const auto setNow = [&](DateTime now) {
    clock._currentDateTime = DateTime{now.seconds - engine::Time::realtimeSinceStartup()};
  };
  setNow(DateTime::FromFields(2024, 5, 14, 20, 0, 0).value());
  Wake<game::shop::ShopMenuManager>(world, "Shop", [](auto&) {});
  auto& gift =
      Wake<game::economy::OnStartGift>(world, "Gift", [](auto& g) { g.PrefsName = "Gift"; });
  auto& coins = Wake<CurrencyManager>(
      world, "Coins", [&](CurrencyManager& c) { c.onStartGiving = gift; },
      content::match::CoinDefinition());
  match.Step(8);
  movements += 2000;
  check("the start gift", coins);

  // Two daily rewards, the second one after midnight.
  auto& daily = Wake<game::rewards::DailyRewardSystem>(world, "Daily", [&](auto& panel) {
    panel.rewards.front().hour = 3;
    game::rewards::RewardReplacer group;
    for (int i = 0; i < 3; ++i) {
      game::rewards::Rewards reward;
      reward.RewardID = "Reward " + std::to_string(i);
      reward.hour = 3;
      reward.PriceAmount = 100 * (i + 1);
      reward.currency = coins;
      group.rewards.push_back(reward);
    }
    panel.rewardReplacer = {group};
  });
  for (const DateTime at : {DateTime::FromFields(2024, 5, 14, 23, 0, 1).value(),
                            DateTime::FromFields(2024, 5, 15, 2, 0, 2).value()}) {
    setNow(at);
    match.Step(2);
    daily.TakeReward();
    daily.TakeReward();  // a second press pays nothing more
  }
  movements += 100 + 200;
  check("two daily rewards", coins);

  // The shop: buy a theme, sell it back, buy it again and select it.
  auto night = std::make_shared<game::shop::ShopItemScriptableObject>();
  night->Item_Prefs_Name = "NightBoard";
  night->CostPrice = 1500;
  night->SellPrice = 900;
  night->CantSell = false;
  coins.gameObject().SetActive(false);  // joins the shop's currency list again
  coins.gameObject().SetActive(true);
  auto& card = Wake<game::shop::ShopItem>(
      world, "NightCard", [&](auto& c) { c.currentType = coins.CurrencyName(); }, night);
  card.Buy();
  card.Sell();
  card.Sell();
  card.Buy();
  card.Select();
  movements += -1500 + 900 - 1500;
  check("the shop", coins);
  EXPECT_EQ(QVPrefs::GetInt("NightBoardSelect"), 1);

  // The prize machine: an ad's three attempts, each chest pressed twice.
  auto& machine = Wake<game::rewards::PrizeMachineSystem>(world, "Prizes", [&](auto& panel) {
    for (int i = 0; i < 4; ++i) {
      auto& button = world.CreateGameObject("Chest").AddComponent<engine::ui::Button>();
      panel.Chests.push_back({button, {}, {}, {}, false});
    }
    game::rewards::Prizes prize;
    prize.currency = coins;
    prize.currencyPrizeAmount = {50, 75, 120};
    panel.prizes = {prize};
    game::rewards::Prizes wood;
    wood.prizePrefs = "WoodBoard";
    panel.specialPrizes = {wood};
    panel.specialPrizesCount = 1;
    panel.rewardedAds = [](const std::function<void()>& done) { done(); };
  });
  machine.AddMoreAttempts();
  for (std::size_t i = 0; i < machine.Chests.size(); ++i) {
    const bool paid = machine.attempts() > 0 && !machine.Chests[i].specialPrize;
    if (paid) movements += machine.Chests[i].prizes.prizeAmount;
    machine.Chests[i].chest->Press();
    machine.Chests[i].chest->Press();
  }
  check("the prize machine", coins);

  // A Blitz match: the menu takes the stake when it loads the match, the result pays twice it.
  coins.SubCurrency(config.stake);
  movements -= config.stake;
  check("the stake", coins);
  match.Load();
  match.Step();
  match.computer().On = false;
  match.GiveChance(GotiColor::Red);
  for (int i = 0; i < 3; ++i) match.Place(match.Token(GotiColor::Red, i), 56);
  Goti& last = match.Token(GotiColor::Red, 3);
  match.Place(last, 55);
  match.Step();
  match.Settle(1);
  match.Step();
  match.Choose(last);
  ASSERT_TRUE(match.StepUntil(
      [&] { return match.results().gameState == game::match::GameState::Win; }, 600));
  movements += 2 * config.stake;
  check("the Blitz payout", *world.FindObjectOfType<CurrencyManager>());
  EXPECT_NE(world.Find("Clock"), nullptr) << "the trusted clock outlives the scene load";
  EXPECT_EQ(world.Find("Shop"), nullptr);
}

}  // namespace
