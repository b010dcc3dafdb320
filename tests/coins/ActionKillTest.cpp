// Every economy action stopped before each file operation of its save (the machine is off from
// that operation on, as when the game is killed there): the save file then holds the state
// before the whole action or after it, never a part of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "MatchFixture.h"
#include "app/MatchConfig.h"
#include "content/match/CoinDefinition.h"
#include "engine/app/Application.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/ads/RewardedAds.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/OnStartGift.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/PrizeMachineSystem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"
#include "platform/files/FaultInjectingFileOps.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/DAVIROririvErezu.h"
#include "qv/save/QVPrefs.h"

namespace {

using Entries = std::map<std::string, std::string>;
using game::economy::CurrencyManager;

const std::string& BalanceKey() {
  return content::match::CoinDefinition()->Currency_Prefs_Name;
}

// One run of an action in a world of its own (a bare one, or the match scene's), over a save
// file in memory that a fault layer can switch off after any number of operations.
class ActionRun {
 public:
  explicit ActionRun(const content::match::MatchConfig* match) {
    qv::DAVIROririvErezu start("GameData", {Folder(), memory_});
    start.SetDouble(BalanceKey(), 2000);
    start.SetInt("Attempts", 2);
    start.SetInt("Sofa", 1);
    start.SetInt("SofaSelect", 1);
    start.SetInt("Rug", 1);
    start.SetInt("PlayedGame", 4);
    EXPECT_TRUE(start.Save());
    if (match != nullptr) {
      match_ = std::make_unique<matchtest::MatchWorld>(*match, 1.0f / 60.0f, 1, ops_);
    } else {
      runner_ = std::make_unique<engine::HeadlessRunner>();
      qv::QVPrefs::UseFileOps(ops_);
    }
    coins_ = world().CreateGameObject("coins").AddComponent<CurrencyManager>(
        content::match::CoinDefinition());
  }

  engine::World& world() { return runner().world(); }
  CurrencyManager& coins() { return *coins_; }
  engine::HeadlessRunner& runner() { return match_ ? match_->runner() : *runner_; }
  matchtest::MatchWorld& match() { return *match_; }

  // The action begins: what the file holds now is the state before it; from here on the
  // machine stops after `operations` file operations (never when negative).
  void Begin(int operations) {
    before_ = Stored();
    ops_->ClearLog();
    if (operations >= 0) ops_->CrashAfter(operations);
  }
  const Entries& before() const { return before_; }
  int operations() const { return static_cast<int>(ops_->log().size()); }

  // The save file as a new run of the game would load it.
  Entries Stored() const {
    qv::DAVIROririvErezu store("GameData", {Folder(), memory_});
    Entries entries;
    for (const auto& pref : store.playerPrefs()) entries[pref.key] = pref.value;
    return entries;
  }

 private:
  static std::filesystem::path Folder() {
    return engine::ApplicationSettings::FromEnvironment().persistentDataPath;
  }

  std::shared_ptr<files::MemoryFileOps> memory_ = std::make_shared<files::MemoryFileOps>();
  std::shared_ptr<files::FaultInjectingFileOps> ops_ =
      std::make_shared<files::FaultInjectingFileOps>(memory_);
  std::unique_ptr<engine::HeadlessRunner> runner_;
  std::unique_ptr<matchtest::MatchWorld> match_;
  engine::Ref<CurrencyManager> coins_;
  Entries before_;
};

void OpenShop(ActionRun& run) {
  run.world().CreateGameObject("shop").AddComponent<game::shop::ShopMenuManager>();
  run.coins().gameObject().SetActive(false);  // joins the shop's currencies
  run.coins().gameObject().SetActive(true);
}

game::shop::ShopItem& ShopCard(ActionRun& run, const std::string& key) {
  auto item = std::make_shared<game::shop::ShopItemScriptableObject>();
  item->Item_Prefs_Name = key;
  item->CostPrice = 700;
  item->SellPrice = 400;
  item->CantSell = false;
  auto& card = run.world().CreateGameObject("card").AddComponent<game::shop::ShopItem>(item);
  card.currentType = content::match::CoinDefinition()->Currency_Name;
  return card;
}

struct Action {
  const char* name;
  std::function<void(ActionRun&, int)> play;  // builds what it needs, then Begin(n) and acts
};

const Action kActions[] = {
    {"daily claim",
     [](ActionRun& run, int n) {
       qv::QVPrefs::SetInt(keys::TimerSeted.text, 1);
       qv::QVPrefs::SetString(keys::StartingTime.text, "00:00:00");
       qv::QVPrefs::SetString(keys::EndingTime.text, "00:00:01");
       qv::QVPrefs::SetString(keys::StartingDate.text, "2024-05-14");
       qv::QVPrefs::Save();
       auto& object = run.world().CreateGameObject("daily");
       object.SetActive(false);
       auto& daily = object.AddComponent<game::rewards::DailyRewardSystem>();
       daily.rewards.front().currency = run.coins();
       object.SetActive(true);
       run.runner().Step(2);
       run.Begin(n);
       daily.TakeReward();
     }},
    {"purchase",
     [](ActionRun& run, int n) {
       OpenShop(run);
       auto& card = ShopCard(run, "Lamp");
       run.Begin(n);
       card.Buy();
     }},
    {"sale",
     [](ActionRun& run, int n) {
       OpenShop(run);
       auto& card = ShopCard(run, "Sofa");
       run.Begin(n);
       card.Sell();
     }},
    {"selection",
     [](ActionRun& run, int n) {
       OpenShop(run);
       ShopCard(run, "Sofa");
       auto& rug = ShopCard(run, "Rug");
       run.runner().Step();
       run.Begin(n);
       rug.Select();
     }},
    {"rewarded ad's coins",
     [](ActionRun& run, int n) {
       auto& ad = run.world().CreateGameObject("ad").AddComponent<game::ads::RewardedAds>();
       ad.rewardsType = game::ads::RewardsType::Currency;
       ad.moneyManager = run.coins();
       ad.Amount = 250;
       run.Begin(n);
       ad.OnAdsShowComplete("Rewarded_Android", ads::ShowCompletionState::Completed);
     }},
    {"chest",
     [](ActionRun& run, int n) {
       auto& object = run.world().CreateGameObject("prizes");
       object.SetActive(false);
       auto& machine = object.AddComponent<game::rewards::PrizeMachineSystem>();
       machine.specialPrizesCount = 0;
       game::rewards::Prizes coinsPrize;
       coinsPrize.currency = run.coins();
       coinsPrize.currencyPrizeAmount = {300};
       machine.prizes = {coinsPrize};
       machine.Chests.resize(2);
       object.SetActive(true);
       run.Begin(n);
       machine.OpenTheChest(0);
     }},
    {"Blitz stake with its match",
     [](ActionRun& run, int n) {
       content::match::MatchConfig config;
       config.seats = {{game::match::GotiColor::Red, false}, {game::match::GotiColor::Blue, true}};
       config.blitz = true;
       config.stake = 500;
       run.Begin(n);
       app::PrepareMatch(config);
     }},
    {"menu's Blitz start",
     [](ActionRun& run, int n) {
       auto& object = run.world().CreateGameObject("menu");
       object.SetActive(false);
       auto& menu = object.AddComponent<game::menu::MainMenuManager>();
       menu.goldCoin = run.coins();
       object.SetActive(true);
       run.runner().Step();
       // The Blitz panel's choices: a hard computer on Yellow and a stake of 500.
       const std::string_view yellow =
           game::match::getGotiNameFromColor(game::match::GotiColor::Yellow);
       qv::QVPrefs::SetInt(keys::ComputerPlays.text, 1);
       qv::QVPrefs::SetInt(keys::ComputerLevel.text, 1);
       qv::QVPrefs::SetInt(keys::TokenKey(yellow).text, 1);
       qv::QVPrefs::SetInt(keys::BettingAmount.text, 500);
       qv::QVPrefs::Save();
       run.Begin(n);
       menu.SceneLoader(1);
     }},
    {"start gift",
     [](ActionRun& run, int n) {
       auto& object = run.world().CreateGameObject("gift");
       object.SetActive(false);
       auto& gift = object.AddComponent<game::economy::OnStartGift>();
       gift.PrefsName = "Gift";
       gift.action = [&run] { run.coins().AddCurrency(2000); };
       run.Begin(n);
       object.SetActive(true);
       run.runner().Step(12);
     }},
};

// A Blitz match won by the person: the winnings and the challenge counters.
const Action kPayout = {
    "payout with its counters", [](ActionRun& run, int n) {
      matchtest::MatchWorld& match = run.match();
      match.Load();
      match.Step();
      match.computer().On = false;
      match.FinishSeat(game::match::GotiColor::Red);
      run.Begin(n);
      EXPECT_TRUE(match.StepUntil(
          [&] { return match.results().gameState == game::match::GameState::Win; }, 400));
    }};

content::match::MatchConfig BlitzMatch() {
  auto config = matchtest::Seats(
      {{game::match::GotiColor::Red, false}, {game::match::GotiColor::Blue, true}});
  config.blitz = true;
  config.stake = 250;
  return config;
}

// The stored times of the reward timer come from the clock, so two runs of one action store
// them a second apart now and then: they count as "moved" or "as before", which keeps the check
// that the timer moves with the rest of the action.
Entries WithTimesAsMoves(Entries entries, const Entries& before) {
  for (const auto& key :
       {keys::StartingTime.text, keys::EndingTime.text, keys::StartingDate.text}) {
    const auto it = entries.find(std::string(key));
    if (it == entries.end()) continue;
    const auto was = before.find(std::string(key));
    it->second = was != before.end() && was->second == it->second ? "as before" : "moved";
  }
  return entries;
}

void ExpectEveryStopBeforeOrAfter(const Action& action, const content::match::MatchConfig* match) {
  SCOPED_TRACE(action.name);
  Entries before;
  Entries after;
  int operations = 0;
  {
    ActionRun whole(match);
    action.play(whole, -1);
    before = whole.before();
    after = whole.Stored();
    operations = whole.operations();
  }
  ASSERT_NE(before, after) << "the action changes the file";
  for (int n = 0; n < operations; ++n) {
    ActionRun stopped(match);
    action.play(stopped, n);
    const Entries stored = WithTimesAsMoves(stopped.Stored(), before);
    EXPECT_TRUE(stored == WithTimesAsMoves(before, before) ||
                stored == WithTimesAsMoves(after, before))
        << "stopped after " << n << " of " << operations << " file operations";
  }
}

TEST(ActionKill, EveryStopLeavesTheStateBeforeOrAfterTheWholeAction) {
  for (const Action& action : kActions) ExpectEveryStopBeforeOrAfter(action, nullptr);
  const auto match = BlitzMatch();
  ExpectEveryStopBeforeOrAfter(kPayout, &match);
}

}  // namespace
