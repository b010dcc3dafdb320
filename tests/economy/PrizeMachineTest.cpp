/*
 * Checks the prize machine panel, in which keys gained from an ad are spent on opening chests that
 * hold coins or special prizes. The fixture builds the panel inactive, fills its chests, keys,
 * prizes and ad callback, then switches it on, and at that point the loot is drawn. Tests then
 * press chests or call the panel directly and compare the coin balance, the stored preferences and
 * the sprites.
 */
#include <gtest/gtest.h>

#include <map>

#include "RewardPanelFixture.h"
#include "engine/math/Random.h"
#include "game/rewards/PrizeMachineSystem.h"

namespace {

using economytest::EconomyWorld;
using game::rewards::PrizeMachineSystem;
using game::rewards::Prizes;
using qv::QVPrefs;

class PrizeMachine : public ::testing::Test {
 protected:
  // Returns a panel whose loot is already drawn, so chests can be inspected without stepping a
  // frame. The counts must be right on entry, as changing them afterwards does not redraw the
  // loot.
  PrizeMachineSystem& OpenPanel(int chests = 6, int specialDraws = 2) {
    auto& object = economy.runner.world().CreateGameObject("PrizeMachine");
    object.SetActive(false);
    auto& panel = object.AddComponent<PrizeMachineSystem>();
    panel.specialPrizesCount = specialDraws;
    panel.chestBGIcon = closed;
    panel.emptyChestBGIcon = empty;
    panel.goldenKey = golden;
    panel.greyKey = grey;
    for (int i = 0; i < chests; ++i) {
      auto& button = engine::ui::CreateButton(*economy.canvas, "Chest", "");
      auto& loot = engine::ui::CreatePanel(button.gameObject(), "Loot", glm::vec4(1.0f));
      // The last two values are the drawn prize and the special flag. They start empty and are
      // filled when the panel is switched on.
      panel.Chests.push_back({button, *button.GetComponent<engine::ui::Image>(), loot, {}, false});
    }
    for (int i = 0; i < 3; ++i) {
      panel.keys.emplace_back(engine::ui::CreatePanel(*economy.canvas, "Key", glm::vec4(1.0f)));
    }
    Prizes coins;
    coins.ID = "Coins";
    coins.currency = economy.coins;
    coins.currencyPrizeAmount = {100, 250, 500};
    panel.prizes = {coins};
    Prizes theme;
    theme.ID = "Theme";
    theme.prizePrefs = "NightBoard";
    panel.specialPrizes = {theme};
    // Stands in for a rewarded ad and finishes inside the call, so new attempts can be read
    // straight after AddMoreAttempts. adCompletes is read at that moment, not when the panel is
    // built.
    panel.rewardedAds = [this](std::function<void()> onCompleted) {
      if (adCompletes) onCompleted();
    };
    panel.addMoreAttemptsButton = economy.runner.world().CreateGameObject("More");
    panel.noThanksButton = economy.runner.world().CreateGameObject("NoThanks");
    object.SetActive(true);
    return panel;
  }
  // Counts by comparing sprites, so it checks what the player sees and not the attempts number
  // behind it.
  int GoldenKeys(const PrizeMachineSystem& panel) const {
    int count = 0;
    for (const auto& key : panel.keys) count += key->sprite == golden ? 1 : 0;
    return count;
  }
  // Finds a chest without a special prize, since the draw decides which ones have it. Returns the
  // number of chests if there is none, so callers check the result before indexing.
  std::size_t ACoinChest(const PrizeMachineSystem& panel) const {
    for (std::size_t i = 0; i < panel.Chests.size(); ++i) {
      if (!panel.Chests[i].specialPrize) return i;
    }
    return panel.Chests.size();
  }

  EconomyWorld economy;
  bool adCompletes = true;
  engine::ui::SpriteRef closed = engine::ui::Sprite::FromDrawing("closed", {}, {1, 1});
  engine::ui::SpriteRef empty = engine::ui::Sprite::FromDrawing("empty", {}, {1, 1});
  engine::ui::SpriteRef golden = engine::ui::Sprite::FromDrawing("golden", {}, {1, 1});
  engine::ui::SpriteRef grey = engine::ui::Sprite::FromDrawing("grey", {}, {1, 1});
};

TEST_F(PrizeMachine, AFirstRunHasNoKeyAndOffersTheAd) {
  PrizeMachineSystem& panel = OpenPanel();
  economy.runner.Step();
  EXPECT_EQ(panel.attempts(), 0);
  EXPECT_EQ(GoldenKeys(panel), 0);
  EXPECT_TRUE(panel.addMoreAttemptsButton->ActiveSelf());
  EXPECT_TRUE(panel.noThanksButton->ActiveSelf());
  // Pressing without a key must neither pay nor use up the chest, so totalSections still counts
  // all six.
  panel.Chests.front().chest->Press();
  EXPECT_EQ(economy.Balance(), 0.0);
  EXPECT_EQ(panel.totalSections, 6);
}

TEST_F(PrizeMachine, AnAdGivesThreeKeysAndAnOpeningPaysItsLootOnce) {
  PrizeMachineSystem& panel = OpenPanel();
  economy.runner.Step();
  panel.AddMoreAttempts();
  EXPECT_EQ(GoldenKeys(panel), 3);
  EXPECT_FALSE(panel.addMoreAttemptsButton->ActiveSelf());
  EXPECT_FALSE(panel.noThanksButton->ActiveSelf());
  const std::size_t chest = ACoinChest(panel);
  ASSERT_LT(chest, panel.Chests.size());
  const float loot = panel.Chests[chest].prizes.prizeAmount;
  EXPECT_TRUE(loot == 100 || loot == 250 || loot == 500) << loot;
  panel.Chests[chest].chest->Press();
  EXPECT_EQ(economy.Balance(), loot);
  // The opening spends one of the three keys and stores the new count at once.
  EXPECT_EQ(QVPrefs::GetInt("Attempts"), 2);
  EXPECT_EQ(GoldenKeys(panel), 2);
  EXPECT_EQ(panel.Chests[chest].chestImage->sprite, empty);
  EXPECT_TRUE(panel.Chests[chest].lootIcon->gameObject().ActiveSelf());
  // The opened chest no longer answers, even when called directly.
  EXPECT_FALSE(panel.Chests[chest].chest->interactable);
  // Skips the disabled button to show that the chest itself refuses a second opening: balance,
  // attempts and the count of closed chests stay the same.
  panel.OpenTheChest(chest);
  EXPECT_EQ(economy.Balance(), loot);
  EXPECT_EQ(panel.attempts(), 2);
  EXPECT_EQ(panel.totalSections, 5);
}

TEST_F(PrizeMachine, AdAttemptsNotSpentAreGoneWhenThePanelIsMadeAgain) {
  PrizeMachineSystem* panel = &OpenPanel();
  panel->AddMoreAttempts();
  EXPECT_EQ(panel->attempts(), 3);
  economy.runner.world().Destroy(&panel->gameObject());
  economy.runner.Step();
  panel = &OpenPanel();
  EXPECT_EQ(panel->attempts(), 0);
}

TEST_F(PrizeMachine, AnAdThatDoesNotCompleteAddsNothing) {
  adCompletes = false;
  PrizeMachineSystem& panel = OpenPanel();
  panel.AddMoreAttempts();
  EXPECT_EQ(panel.attempts(), 0);
}

TEST_F(PrizeMachine, ASpecialPrizeStoresItsKeysAndPaysNoCoins) {
  // With a single chest and one special draw, the special prize has to land in chest 0.
  PrizeMachineSystem& panel = OpenPanel(1, 1);
  ASSERT_TRUE(panel.Chests.front().specialPrize);
  // Sets a key directly, so the test does not depend on the ad.
  panel.Attempts = 1;
  panel.OpenTheChest(0);
  // The prize's prizePrefs text is used as the key for owning the item and, with "Selection"
  // added, for a second key.
  EXPECT_EQ(QVPrefs::GetInt("NightBoard"), 1);
  EXPECT_EQ(QVPrefs::GetInt("NightBoardSelection"), 1);
  EXPECT_EQ(economy.Balance(), 0.0);
}

TEST_F(PrizeMachine, WithEveryChestOpenedOnlyNoThanksIsOffered) {
  PrizeMachineSystem& panel = OpenPanel(3, 0);
  // Three keys for three chests: the last opening leaves neither keys nor closed chests. No keys
  // alone would bring up the ad offer, as on a first run, but there is nothing left to open with
  // more.
  panel.AddMoreAttempts();
  for (std::size_t i = 0; i < 3; ++i) panel.OpenTheChest(i);
  economy.runner.Step();
  EXPECT_EQ(panel.totalSections, 0);
  EXPECT_FALSE(panel.addMoreAttemptsButton->ActiveSelf());
  EXPECT_TRUE(panel.noThanksButton->ActiveSelf());
}

TEST_F(PrizeMachine, TheLootIsDrawnFromTheWorldsGeneratorAndEveryAmountComesUp) {
  std::map<float, int> seen;
  for (int run = 0; run < 60; ++run) {
    PrizeMachineSystem& panel = OpenPanel(6, 2);
    // Chests with a special prize are left out because they hold no coin amount. Sixty panels give
    // enough draws that missing one of the three amounts would be very unlikely with an even draw.
    for (const auto& chest : panel.Chests) {
      if (!chest.specialPrize) ++seen[chest.prizes.prizeAmount];
    }
    economy.runner.world().Destroy(&panel.gameObject());
    economy.runner.Step();
  }
  EXPECT_EQ(seen.size(), 3u);
  // The same seed draws the same loot.
  Prizes coins;
  coins.currencyPrizeAmount = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> first;
  std::vector<int> second;
  for (auto* out : {&first, &second}) {
    // Reset before each list; without it the second list would continue the sequence of the first.
    // Twenty draws from eight amounts make a match by chance practically impossible.
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) out->push_back(coins.randomCurrencyPrize());
  }
  EXPECT_EQ(first, second);
}

}  // namespace
