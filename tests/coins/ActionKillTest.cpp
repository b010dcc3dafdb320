// Every economy action stopped before each file operation of its save (the machine is off from
// that operation on, as when the game is killed there): the save file then holds the state
// before the whole action or after it, never a part of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/MatchConfig.h"
#include "content/match/CoinDefinition.h"
#include "engine/app/Application.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/OnStartGift.h"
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

// One run of an action in a world of its own, over a save file in memory that a fault layer
// can switch off after any number of operations.
class ActionRun {
 public:
  ActionRun() {
    qv::DAVIROririvErezu start("GameData", {Folder(), memory_});
    start.SetDouble(BalanceKey(), 2000);
    start.SetInt("Attempts", 2);
    start.SetInt("Sofa", 1);
    start.SetInt("PlayedGame", 4);
    EXPECT_TRUE(start.Save());
    qv::QVPrefs::UseFileOps(ops_);
    coins_ = world().CreateGameObject("coins").AddComponent<CurrencyManager>(
        content::match::CoinDefinition());
  }

  engine::World& world() { return runner_.world(); }
  CurrencyManager& coins() { return *coins_; }
  engine::HeadlessRunner& runner() { return runner_; }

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
  static std::filesystem::path Folder() { return engine::Application::persistentDataPath(); }

  std::shared_ptr<files::MemoryFileOps> memory_ = std::make_shared<files::MemoryFileOps>();
  std::shared_ptr<files::FaultInjectingFileOps> ops_ =
      std::make_shared<files::FaultInjectingFileOps>(memory_);
  engine::HeadlessRunner runner_;
  engine::Ref<CurrencyManager> coins_;
  Entries before_;
};

game::shop::ShopItem& ShopCard(ActionRun& run, bool owned) {
  run.world().CreateGameObject("shop").AddComponent<game::shop::ShopMenuManager>();
  run.coins().gameObject().SetActive(false);  // joins the shop's currencies
  run.coins().gameObject().SetActive(true);
  auto item = std::make_shared<game::shop::ShopItemScriptableObject>();
  item->Item_Prefs_Name = owned ? "Sofa" : "Lamp";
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
       qv::QVPrefs::SetInt("timerSeted", 1);
       qv::QVPrefs::SetString("startingTime", "00:00:00");
       qv::QVPrefs::SetString("endingTime", "00:00:01");
       qv::QVPrefs::SetString("StartingDate", "2024-05-14");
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
       auto& card = ShopCard(run, false);
       run.Begin(n);
       card.Buy();
     }},
    {"sale",
     [](ActionRun& run, int n) {
       auto& card = ShopCard(run, true);
       run.Begin(n);
       card.Sell();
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

TEST(ActionKill, EveryStopLeavesTheStateBeforeOrAfterTheWholeAction) {
  for (const Action& action : kActions) {
    SCOPED_TRACE(action.name);
    Entries before;
    Entries after;
    int operations = 0;
    {
      ActionRun whole;
      action.play(whole, -1);
      before = whole.before();
      after = whole.Stored();
      operations = whole.operations();
    }
    ASSERT_NE(before, after) << "the action changes the file";
    for (int n = 0; n < operations; ++n) {
      ActionRun stopped;
      action.play(stopped, n);
      const Entries stored = stopped.Stored();
      EXPECT_TRUE(stored == before || stored == after)
          << "stopped after " << n << " of " << operations << " file operations";
    }
  }
}

}  // namespace
