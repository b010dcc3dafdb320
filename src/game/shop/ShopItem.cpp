/*
 * Runs one shop card: it reads ownership and selection from preference keys, shows them on the
 * card's labels and buttons, and writes them back when the player buys, sells or selects. Each
 * action changes the keys first and then calls UpdateItemStatus or UpdateSelection, which read the
 * keys again, so the card shows what is stored. Currencies and the list of the other cards come
 * from the shop menu's world instance, which may be absent, so each use checks for it.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/economy/CurrencyManager.h"
#include "game/shop/ShopMenuManager.h"
#include "qv/save/QVPrefs.h"

namespace game::shop {

namespace {

using qv::QVPrefs;

// Gives null both when there is no shop menu and when it knows no currency of that name; Buy and
// Sell then leave money and ownership alone.
economy::CurrencyManager* FindCurrency(const std::string& name) {
  ShopMenuManager* shop = ShopMenuManager::instance.Get().Get();
  return shop != nullptr ? shop->GetCurrency(name) : nullptr;
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.Get()) {
    t->text = text;
    // The price label changes between a "{0}" text with an argument and plain text such as
    // "Already Buyed!", so the old argument has to go.
    t->args.clear();
  }
}

// A price: the tag ("Price: ") with the amount in words put into its translation.
void SetPrice(const engine::Ref<engine::ui::Text>& label, const std::string& tag,
              std::string amount) {
  if (engine::ui::Text* t = label.Get()) {
    t->text = tag + "{0}";
    t->args = {std::move(amount)};
  }
}

}  // namespace

void ShopItem::Awake() {
  UpdateItemStatus();
  if (auto* button = shopItemBuyingButton.Get()) {
    // The listener holds a Ref instead of a bare pointer and tests it at the click, since the
    // button may outlive the card.
    button->onClick.AddListener([self = engine::Ref<ShopItem>(*this)] {
      if (self) self->BuyOrSell();
    });
  }
  if (auto* button = shopItemSelectionButton.Get()) {
    button->onClick.AddListener([self = engine::Ref<ShopItem>(*this)] {
      if (self) self->Select();
    });
  }
}

void ShopItem::OnEnable() {
  if (ShopMenuManager* shop = ShopMenuManager::instance.Get().Get()) {
    shop->shopItems.emplace_back(*this);
  }
  UpdateSelection();
}

void ShopItem::OnDestroy() {
  if (ShopMenuManager* shop = ShopMenuManager::instance.Get().Get()) {
    auto& items = shop->shopItems;
    const auto it = std::find(items.begin(), items.end(), engine::Ref<ShopItem>(*this));
    if (it != items.end()) items.erase(it);
  }
}

void ShopItem::Update(float) {
  const ShopItemScriptableObject& item = *shopItemScriptableObject;
  // An item without an icon leaves the sprite that the image already has.
  if (auto* icon = shopItemIcon.Get(); icon != nullptr && item.ItemIcon)
    icon->sprite = item.ItemIcon;
  SetText(shopItemTitleText, item.Item_Title);
}

void ShopItem::BuyOrSell() {
  // One button serves both directions, chosen by the last status read. An owned item that can't be
  // sold does nothing here.
  if (itemStatus != ShopItemStatus::Buyed) {
    Buy();
  } else if (!shopItemScriptableObject->CantSell) {
    Sell();
  }
}

// Only a stored 1 counts as owned; a missing key reads as 0 and puts the item in the shop. Of the
// three outcomes, only owned and unsellable turns the button off.
void ShopItem::UpdateItemStatus() {
  const ShopItemScriptableObject& item = *shopItemScriptableObject;
  itemStatus = QVPrefs::GetInt(item.Item_Prefs_Name, 0) == 1 ? ShopItemStatus::Buyed
                                                             : ShopItemStatus::InShop;
  engine::ui::Button* button = shopItemBuyingButton.Get();
  if (itemStatus == ShopItemStatus::InShop) {
    if (button != nullptr) button->interactable = true;
    SetPrice(shopItemPriceText, costPriceThumbnailTag,
             ShopMenuManager::UpdateAmount(item.CostPrice, "", item.PriceInWords, amountInWords,
                                           item.Item_Currency_Sign));
    SetText(shopItemStatusText, "Buy");
  } else if (item.CantSell) {
    if (button != nullptr) button->interactable = false;
    SetText(shopItemPriceText, "Already Buyed!");
    SetText(shopItemStatusText, "Buyed!");
  } else {
    if (button != nullptr) button->interactable = true;
    SetPrice(shopItemPriceText, sellPriceThumbnailTag,
             ShopMenuManager::UpdateAmount(item.SellPrice, "", item.PriceInWords, amountInWords,
                                           item.Item_Currency_Sign));
    SetText(shopItemStatusText, "Sell");
  }
}

void ShopItem::Buy() {
  const ShopItemScriptableObject& item = *shopItemScriptableObject;
  QVPrefs::Transaction purchase;  // the price and the ownership are saved as one
  economy::CurrencyManager* coins = FindCurrency(currentType);
  // An item another copy of the game bought meanwhile is not paid for again.
  if (QVPrefs::GetInt(item.Item_Prefs_Name, 0) == 1) coins = nullptr;
  if (coins != nullptr) {
    // The balance is read again inside the transaction, so the comparison below does not rest on
    // an amount read earlier.
    coins->ReadBalance();
    // An exact balance is enough: 1000 coins buy an item at the default price of 1000.
    if (coins->Amount() >= item.CostPrice) {
      coins->SubCurrency(item.CostPrice);
      QVPrefs::SetInt(item.Item_Prefs_Name, 1);
      QVPrefs::Save();
      engine::Debug::Log("Item Is Buyed!");
    } else {
      engine::Debug::Log("You don't have enough value!");
    }
  }
  // Runs whether or not the purchase went through, so a card whose item turned out to be owned
  // already changes from "Buy" to its owned state.
  UpdateItemStatus();
  engine::Debug::Log("Item Is Buying!");
}

// Checks CantSell itself because it can be called directly, without passing through BuyOrSell.
void ShopItem::Sell() {
  const ShopItemScriptableObject& item = *shopItemScriptableObject;
  if (item.CantSell) return;
  // The sale and its refund are saved as one; the ownership is read as the file holds it.
  QVPrefs::Transaction sale;
  // Only what is owned is sold: a second sale of the same item would pay twice.
  if (QVPrefs::GetInt(item.Item_Prefs_Name, 0) == 1) {
    // Without a currency to pay into, the ownership key stays set, so the item is not lost without
    // its refund.
    if (economy::CurrencyManager* coins = FindCurrency(currentType)) {
      coins->AddCurrency(item.SellPrice);
      QVPrefs::SetInt(item.Item_Prefs_Name, 0);
      QVPrefs::Save();
      engine::Debug::Log("Item Is Selled!");
    }
  }
  UpdateItemStatus();
  engine::Debug::Log("Item Is Selling!");
}

// Rereads this card's key, then looks through all registered cards for the selected index. The
// other cards count by their isSelected flag, not by their keys, the last selected one wins, and
// with none selected the index stays as it was.
void ShopItem::UpdateSelection() {
  isSelected = QVPrefs::GetInt(shopItemScriptableObject->SelectionKey(), 0) == 1;
  SetText(shopItemSelectionStatusText, isSelected ? "Selected" : "Select");
  if (auto* button = shopItemSelectionButton.Get()) button->interactable = !isSelected;
  ShopMenuManager* shop = ShopMenuManager::instance.Get().Get();
  if (shop == nullptr) return;
  for (std::size_t i = 0; i < shop->shopItems.size(); ++i) {
    const ShopItem* card = shop->shopItems[i].Get();
    if (card != nullptr && card->isSelected) shop->currentSelectedItemIndex = static_cast<int>(i);
  }
}

void ShopItem::Select() {
  // Only an owned item can be selected, judged by the status last read.
  if (itemStatus != ShopItemStatus::Buyed) return;
  QVPrefs::Transaction selection;  // every card's selection key is saved as one
  // Deselecting comes before the write below, so that it cannot undo the key set for this card.
  if (ShopMenuManager* shop = ShopMenuManager::instance.Get().Get()) shop->DeselectAllItems();
  QVPrefs::SetInt(shopItemScriptableObject->SelectionKey(), 1);
  QVPrefs::Save();
  UpdateSelection();
}

void ShopItem::DeSelect() {
  // A card that is not selected returns before writing or saving anything.
  if (!isSelected || shopItemScriptableObject->CantDeselect) return;
  QVPrefs::SetInt(shopItemScriptableObject->SelectionKey(), 0);
  QVPrefs::Save();
  UpdateSelection();
}

}  // namespace game::shop
