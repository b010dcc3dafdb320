#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItemScriptableObject.h"

namespace game::shop {

// One card of the shop: buys or sells its item for coins and selects it. Ownership and
// selection are preference keys, so they last across runs and reach the match scene.
class ShopItem : public engine::Component, public IShopItem {
 public:
  explicit ShopItem(std::shared_ptr<const ShopItemScriptableObject> item)
      : shopItemScriptableObject(std::move(item)) {}

  bool isSelected = false;
  ShopItemStatus itemStatus = ShopItemStatus::InShop;
  std::shared_ptr<const ShopItemScriptableObject> shopItemScriptableObject;
  std::string currentType = "Currency";
  bool amountInWords = true;
  engine::Ref<engine::ui::Image> shopItemIcon;
  engine::Ref<engine::ui::Button> shopItemBuyingButton;
  engine::Ref<engine::ui::Text> shopItemTitleText;
  engine::Ref<engine::ui::Text> shopItemStatusText;
  std::string costPriceThumbnailTag = "Price: ";
  std::string sellPriceThumbnailTag = "Sell Price: ";
  engine::Ref<engine::ui::Text> shopItemPriceText;
  engine::Ref<engine::ui::Button> shopItemSelectionButton;
  engine::Ref<engine::ui::Text> shopItemSelectionStatusText;

  ShopItemStatus ItemStatus() const { return itemStatus; }

  void Buy() override;
  void Sell() override;
  void Select();
  void DeSelect();
  void UpdateItemStatus();
  void UpdateSelection();

  void Awake() override;
  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void BuyOrSell();
};

}  // namespace game::shop
