// A copy of the game for the crossing test: loads the coin account from $LUDO_DATA_DIR, says
// "loaded", waits for a line on its standard input, does its one action, says "saved".
//   credit N    the coins of a rewarded ad (CurrencyManager::AddCurrency)
//   stake N     a Blitz stake (CurrencyManager::SubCurrency)
//   absolute N  the balance written as one number, as a store without merging would
//   match       a finished match's challenge counters
//   claim       the daily reward whose wait is over (1000 coins)
//   buy         an item for 700 coins in the shop
//   chest       a chest of 300 coins, for one of the stored attempts
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "content/match/CoinDefinition.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/ChallengeCounters.h"
#include "game/economy/CurrencyManager.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/PrizeMachineSystem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"
#include "qv/save/QVPrefs.h"

namespace {
void Say(const char* word) {
  std::cout << word << std::endl;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  const std::string action = argv[1];
  const double amount = argc > 2 ? std::stod(argv[2]) : 0.0;
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  world.CreateGameObject("shop").AddComponent<game::shop::ShopMenuManager>();
  auto& coins = world.CreateGameObject("coins").AddComponent<game::economy::CurrencyManager>(
      content::match::CoinDefinition());
  auto lamp = std::make_shared<game::shop::ShopItemScriptableObject>();
  lamp->Item_Prefs_Name = "Lamp";
  lamp->CostPrice = 700;
  auto& card = world.CreateGameObject("card").AddComponent<game::shop::ShopItem>(lamp);
  card.currentType = content::match::CoinDefinition()->Currency_Name;
  auto& panel = world.CreateGameObject("daily");
  panel.SetActive(false);
  auto& daily = panel.AddComponent<game::rewards::DailyRewardSystem>();
  daily.rewards.front().currency = coins;
  panel.SetActive(true);
  auto& prizes = world.CreateGameObject("prizes");
  prizes.SetActive(false);
  auto& machine = prizes.AddComponent<game::rewards::PrizeMachineSystem>();
  machine.specialPrizesCount = 0;
  game::rewards::Prizes coinsPrize;
  coinsPrize.currency = coins;
  coinsPrize.currencyPrizeAmount = {300};
  machine.prizes = {coinsPrize};
  machine.Chests.resize(3);
  prizes.SetActive(true);
  runner.Step(2);
  Say("loaded");
  std::string go;
  if (!std::getline(std::cin, go)) return 65;
  if (action == "credit") {
    coins.AddCurrency(amount);
  } else if (action == "stake") {
    coins.SubCurrency(amount);
  } else if (action == "absolute") {
    qv::QVPrefs::SetDouble(content::match::CoinDefinition()->Currency_Prefs_Name,
                           coins.Amount() + amount);
    qv::QVPrefs::Save();
  } else if (action == "match") {
    game::economy::RecordFinishedMatch({true, false});
  } else if (action == "claim") {
    daily.TakeReward();
  } else if (action == "buy") {
    card.Buy();
  } else if (action == "chest") {
    machine.OpenTheChest(0);
  } else {
    return 64;
  }
  Say("saved");
  return 0;
}
