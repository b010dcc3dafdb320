/*
 * Tests buying, selling and selecting shop items, the game side that switches objects for the
 * selected items, and the gift paid when a screen opens. Shop cards are built inactive from a
 * definition and then woken; a purchase goes from the card through the shop's list of currency
 * accounts to the coin balance. Ownership is stored under the item's key and selection under that
 * key followed by "Select", so the tests check both balance and save. An account joins the list
 * when it wakes, so the shop has to exist before that.
 */
#include <gtest/gtest.h>

#include "RewardPanelFixture.h"
#include "engine/log/Log.h"
#include "game/economy/OnStartGift.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"

namespace {

using economytest::EconomyWorld;
using game::shop::ShopGameManager;
using game::shop::ShopItem;
using game::shop::ShopItemScriptableObject;
using game::shop::ShopItemStatus;
using game::shop::ShopMenuManager;
using qv::QVPrefs;

// One text serves as name, title and save key, so two items in a test need different keys or they
// would share ownership and selection.
std::shared_ptr<ShopItemScriptableObject> Item(const std::string& key, float cost, float sell,
                                               bool cantSell) {
  auto item = std::make_shared<ShopItemScriptableObject>();
  item->Item_Name = key;
  item->Item_Prefs_Name = key;
  item->Item_Title = key;
  item->CostPrice = cost;
  item->SellPrice = sell;
  item->CantSell = cantSell;
  return item;
}

// A shop screen: the manager, a coin account on it and cards built from definitions.
class Shop : public ::testing::Test {
 protected:
  Shop() {
    shop = economy.runner.world().CreateGameObject("Shop").AddComponent<ShopMenuManager>();
    // The fixture's account woke before the shop; a screen's own account joins the list.
    economy.coins->gameObject().SetActive(false);
    economy.coins->gameObject().SetActive(true);
  }
  ShopItem& Card(std::shared_ptr<ShopItemScriptableObject> item) {
    auto& object = economy.runner.world().CreateGameObject(item->Item_Name);
    // The card stays inactive until its buttons and labels are in place, because on waking it
    // already writes its price and status into them.
    object.SetActive(false);
    auto& card = object.AddComponent<ShopItem>(item);
    auto& buy = engine::ui::CreateButton(*economy.canvas, "Buy", "");
    card.shopItemBuyingButton = buy;
    card.shopItemStatusText = engine::ui::CreateLabel(buy.gameObject(), "Status", "", 40);
    card.shopItemPriceText = engine::ui::CreateLabel(*economy.canvas, "Price", "", 40);
    auto& select = engine::ui::CreateButton(*economy.canvas, "Select", "");
    card.shopItemSelectionButton = select;
    card.shopItemSelectionStatusText = engine::ui::CreateLabel(select.gameObject(), "S", "", 40);
    object.SetActive(true);
    return card;
  }
  // Brings the balance to exactly this amount by adding the difference, which may be negative:
  // Fund(5000) on a balance of 999 adds 4001.
  void Fund(double coins) { economy.coins->AddCurrency(coins - economy.Balance()); }

  EconomyWorld economy;
  engine::Ref<ShopMenuManager> shop;
};

// The unit is chosen from the amount before rounding, so 999999 stays in thousands and reads
// 1000.0k instead of 1.000m. Thousands get one decimal, millions three, and smaller amounts none.
TEST_F(Shop, PricesAreWrittenInTheAmountInWordsForm) {
  const struct {
    float cost;
    const char* text;
  } cases[] = {{1000, "Price: 1.0k$"},
               {999999, "Price: 1000.0k$"},
               {600, "Price: 600$"},
               {2500000, "Price: 2.500m$"}};
  for (const auto& c : cases) {
    ShopItem& card = Card(Item("Price" + std::to_string(c.cost), c.cost, 600, true));
    EXPECT_EQ(card.shopItemPriceText->shownText(), c.text);
    EXPECT_EQ(card.shopItemStatusText->text, "Buy");
  }
  EXPECT_EQ(ShopMenuManager::UpdateAmount(600, "Sell Price: ", Item("x", 1, 1, true)->PriceInWords,
                                          true, "$"),
            "Sell Price: 600$");
}

// A balance equal to the price is enough, so 1000 - 1000 leaves 0. An owned item normally turns
// the buy button into a sell button, but one that cannot be sold has nothing left to do there, so
// the button locks.
TEST_F(Shop, BuyingWithExactlyThePriceLeavesZeroAndAnUnsellableItemLocksItsButton) {
  Fund(1000);
  ShopItem& card = Card(Item("Night", 1000, 600, true));
  engine::LogCapture log;
  card.shopItemBuyingButton->Press();
  EXPECT_EQ(economy.Balance(), 0.0);
  EXPECT_EQ(QVPrefs::GetInt("Night"), 1);
  EXPECT_EQ(card.ItemStatus(), ShopItemStatus::Buyed);
  EXPECT_EQ(card.shopItemPriceText->text, "Already Buyed!");
  EXPECT_EQ(card.shopItemStatusText->text, "Buyed!");
  EXPECT_FALSE(card.shopItemBuyingButton->interactable);
  EXPECT_TRUE(log.Contains("Item Is Buyed!"));
  card.Sell();  // cannot be sold, even directly
  EXPECT_EQ(economy.Balance(), 0.0);
  EXPECT_EQ(QVPrefs::GetInt("Night"), 1);
}

TEST_F(Shop, TooFewCoinsOrNoCurrencyChangeNothing) {
  Fund(999);
  ShopItem& card = Card(Item("Gold", 1000, 600, false));
  engine::LogCapture log;
  card.Buy();
  EXPECT_EQ(economy.Balance(), 999.0);
  EXPECT_EQ(card.ItemStatus(), ShopItemStatus::InShop);
  EXPECT_TRUE(log.Contains("You don't have enough value!"));
  // No account of this type is in the shop's list, so the purchase must stop there even though
  // 5000 coins would cover the price.
  card.currentType = "Gems";
  Fund(5000);
  card.Buy();
  EXPECT_EQ(economy.Balance(), 5000.0);
  EXPECT_EQ(card.ItemStatus(), ShopItemStatus::InShop);
  EXPECT_TRUE(log.Contains("Item Is Buying!"));
}

// The same button buys first and sells once the item is owned. The refund is the sell price of
// 600, not the 1000 paid. Selling clears ownership but not the selection mark, so the item is
// still selected afterwards.
TEST_F(Shop, SellingPaysBackOnceAndKeepsTheSelection) {
  Fund(1000);
  ShopItem& card = Card(Item("Neon", 1000, 600, false));
  card.Buy();
  card.Select();
  EXPECT_EQ(QVPrefs::GetInt("NeonSelect"), 1);
  EXPECT_EQ(card.shopItemSelectionStatusText->text, "Selected");
  EXPECT_EQ(card.shopItemPriceText->shownText(), "Sell Price: 600$");
  EXPECT_EQ(card.shopItemStatusText->text, "Sell");
  card.shopItemBuyingButton->Press();
  EXPECT_EQ(economy.Balance(), 600.0);
  EXPECT_EQ(QVPrefs::GetInt("Neon"), 0);
  EXPECT_EQ(QVPrefs::GetInt("NeonSelect"), 1);
  card.Sell();  // not owned any more: no second refund
  EXPECT_EQ(economy.Balance(), 600.0);
}

// Selecting an item clears the one selected before, unless that item has CantDeselect. Wood
// therefore clears Classic, but Neon leaves Wood marked, and two marks are stored while the shop
// counts only Neon as current.
TEST_F(Shop, OneSelectionAtATimeUnlessAnItemRefusesToBeDeselected) {
  Fund(10000);
  ShopItem& classic = Card(Item("Classic", 0, 0, true));
  auto stubborn = Item("Wood", 1000, 600, true);
  stubborn->CantDeselect = true;
  ShopItem& wood = Card(stubborn);
  ShopItem& neon = Card(Item("Neon", 1000, 600, true));
  neon.Select();  // not bought: nothing
  EXPECT_EQ(QVPrefs::GetInt("NeonSelect"), 0);
  for (ShopItem* card : {&classic, &wood, &neon}) card->Buy();
  classic.Select();
  EXPECT_EQ(shop->currentSelectedItemIndex, 0);
  wood.Select();
  EXPECT_EQ(QVPrefs::GetInt("ClassicSelect"), 0);
  EXPECT_EQ(shop->GetCurrentSelectedItem(), &wood);
  neon.Select();
  EXPECT_EQ(QVPrefs::GetInt("WoodSelect"), 1);  // it stays selected beside the new one
  EXPECT_EQ(QVPrefs::GetInt("NeonSelect"), 1);
  EXPECT_FALSE(neon.shopItemSelectionButton->interactable);
  // The key press is handled during the next frame. It clears the current selection, leaving the
  // index at -1 and no selected item.
  economy.runner.PressKey(engine::Key::T);
  economy.runner.Step();
  EXPECT_EQ(QVPrefs::GetInt("NeonSelect"), 0);
  EXPECT_EQ(shop->currentSelectedItemIndex, -1);
  EXPECT_EQ(shop->GetCurrentSelectedItem(), nullptr);
}

// Waking adds the account again without looking for an earlier entry, so the list grows by one
// each time. Lookups stop at the first match and compare upper and lower case exactly.
TEST_F(Shop, AReactivatedCurrencyIsListedTwiceAndLookupsReturnTheFirst) {
  const std::size_t before = shop->currencyManagers.size();
  economy.coins->gameObject().SetActive(false);
  economy.coins->gameObject().SetActive(true);
  EXPECT_EQ(shop->currencyManagers.size(), before + 1);
  EXPECT_EQ(shop->GetCurrency("Currency"), economy.coins.Get());
  EXPECT_EQ(shop->GetCurrency("currency"), nullptr);
}

TEST_F(Shop, TheGameSideSwitchesTheObjectsOfSelectedItemsOnly) {
  // Only the selection mark is set and the item is not marked as bought, so the selection alone
  // decides which objects are switched.
  QVPrefs::SetInt("NightSelect", 1);
  auto& world = economy.runner.world();
  auto& nightBoard = world.CreateGameObject("NightBoard");
  nightBoard.SetActive(false);
  auto& classicBoard = world.CreateGameObject("ClassicBoard");
  auto& neonTokens = world.CreateGameObject("NeonTokens");
  neonTokens.SetActive(false);
  auto& object = world.CreateGameObject("ShopGame");
  auto& game = object.AddComponent<ShopGameManager>();
  // The first list of objects is switched on and the second off when the item is selected. Neon is
  // not selected, so its objects are left as they were.
  game.shopGameProperty = {{"night", Item("Night", 1, 1, true), {nightBoard}, {classicBoard}},
                           {"neon", Item("Neon", 1, 1, true), {neonTokens}, {}}};
  economy.runner.Step();
  EXPECT_TRUE(nightBoard.ActiveSelf());
  EXPECT_FALSE(classicBoard.ActiveSelf());
  EXPECT_FALSE(neonTokens.ActiveSelf());
  EXPECT_EQ(game.GetShopItemProperty("neon")->id, "neon");
  EXPECT_EQ(game.GetShopItemProperty("wood"), nullptr);
  EXPECT_EQ(ShopGameManager::instance.Get().Get(), &game);
}

// The defaults give -400 and -40 percent, which fits a loss measured against the cost: -400 is 40
// percent of 1000.
TEST(ShopItemDefinition, ProfitFollowsThePrices) {
  ShopItemScriptableObject item;
  EXPECT_FLOAT_EQ(item.GetNetProfit(), -400.0f);
  EXPECT_FLOAT_EQ(item.GetNetProfitPercentage(), -40.0f);
  EXPECT_EQ(item.SelectionKey(), "ItemPrefsSelect");
}

class StartGift : public ::testing::Test {
 protected:
  // A screen with the gift and a coin account naming it, woken in either order.
  void OpenScreen(bool giftFirst) {
    auto& world = economy.runner.world();
    auto& object = world.CreateGameObject("Screen");
    object.SetActive(false);
    game::economy::OnStartGift* gift = nullptr;
    // The order in which the two components are added decides which wakes first. The gift must be
    // paid either way, so neither may count on the other being awake already.
    if (giftFirst) gift = &object.AddComponent<game::economy::OnStartGift>();
    auto& coins = object.AddComponent<game::economy::CurrencyManager>(economy.money);
    if (!giftFirst) gift = &object.AddComponent<game::economy::OnStartGift>();
    gift->PrefsName = "StartGiftPaid";
    coins.onStartGiving = *gift;
    // Points at the account of the screen opened last; earlier screens stay in the world.
    account = coins;
    object.SetActive(true);
  }
  EconomyWorld economy;
  engine::Ref<game::economy::CurrencyManager> account;
};

// At 60 frames a second, 3 frames are 0.05 s and 8 are about 0.13 s, so the payment falls between
// the two checks. The second screen runs 12 frames, or 0.2 s, long enough for a repeated gift to
// show.
TEST_F(StartGift, PaysTwoThousandOnceATenthOfASecondAfterTheScreenOpens) {
  for (bool giftFirst : {true, false}) {
    SCOPED_TRACE(giftFirst);
    // Clears both the paid mark and the stored coins, so the second order starts from zero as the
    // first did.
    QVPrefs::DeleteAll();
    OpenScreen(giftFirst);
    economy.runner.Step(3);  // 0.05 s
    EXPECT_EQ(account->Amount(), 0.0);
    economy.runner.Step(5);
    EXPECT_EQ(account->Amount(), 2000.0);
    EXPECT_EQ(QVPrefs::GetInt("StartGiftPaid"), 1);
    EXPECT_EQ(QVPrefs::GetDouble("CurrencyPrefs"), 2000.0);
    OpenScreen(giftFirst);  // a later screen, or the next run
    economy.runner.Step(12);
    EXPECT_EQ(account->Amount(), 2000.0);
  }
}

// The mark is tested for being non-zero rather than for 1, and it is not rewritten when the gift
// is skipped.
TEST_F(StartGift, AnyNonZeroMarkCountsAsPaid) {
  QVPrefs::SetInt("StartGiftPaid", 2);
  OpenScreen(true);
  economy.runner.Step(12);
  EXPECT_EQ(account->Amount(), 0.0);
  EXPECT_EQ(QVPrefs::GetInt("StartGiftPaid"), 2);
}

}  // namespace
