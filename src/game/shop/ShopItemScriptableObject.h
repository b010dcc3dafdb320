#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/economy/AmountInWords.h"
#include "game/economy/CurrencyScriptableObject.h"

namespace game::shop {

enum class ShopItemStatus { InShop = 0, Buyed = 1 };

// A thing the shop sells.
class IShopItem {
 public:
  virtual ~IShopItem() = default;
  virtual void Buy() = 0;
  virtual void Sell() = 0;
};

// A shop item's definition: its names, the keys of ownership and selection, its prices and how
// they are written. A data record set with the game's content.
struct ShopItemScriptableObject {
  static constexpr const char* Item_Prefs_Select_Tag = "Select";

  std::string Item_Name = "Item";
  std::string Item_Prefs_Name = "ItemPrefs";
  float CostPrice = 1000.0f;
  float SellPrice = 600.0f;
  bool CantSell = true;
  bool CantDeselect = false;
  std::string Item_Title = "ItemTitle";
  std::string Item_Currency_Sign = "$";
  engine::ui::SpriteRef ItemIcon;
  std::vector<economy::AmountInWord> PriceInWords =
      economy::CurrencyScriptableObject::DefaultAmountInWords();

  std::string SelectionKey() const { return Item_Prefs_Name + Item_Prefs_Select_Tag; }
  float GetNetProfit() const { return SellPrice - CostPrice; }
  float GetNetProfitPercentage() const { return (SellPrice - CostPrice) / CostPrice * 100.0f; }
};

}  // namespace game::shop
