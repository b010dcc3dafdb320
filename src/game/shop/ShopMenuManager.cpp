/*
 * Keeps the shop's selection state and answers lookups over the cards and currencies registered
 * with it. Awake publishes the component through the static instance and OnDestroy withdraws it.
 * The T key in Update leads to DeselectAllItems, which also resets the index that
 * GetCurrentSelectedItem reads.
 */
#include "game/shop/ShopMenuManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/economy/CurrencyManager.h"
#include "game/shop/ShopItem.h"

namespace game::shop {

void ShopMenuManager::Awake() {
  instance = engine::Ref<ShopMenuManager>(*this);
}

void ShopMenuManager::OnDestroy() {
  // When a newer manager has already taken the slot, destroying this one leaves the newer entry in
  // place.
  if (instance.Get().Get() == this) instance = engine::Ref<ShopMenuManager>();
}

void ShopMenuManager::Update(float) {
  if (engine::Input::GetKeyDown(engine::Key::T)) {
    engine::Debug::Log("All Item Are Deselected!");
    DeselectAllItems();
  }
}

economy::CurrencyManager* ShopMenuManager::GetCurrency(const std::string& currencyName) const {
  for (const auto& ref : currencyManagers) {
    economy::CurrencyManager* currency = ref.Get();
    if (currency != nullptr && currency->CurrencyName() == currencyName) return currency;
  }
  return nullptr;
}

std::string ShopMenuManager::UpdateAmount(double currentAmount, const std::string& title,
                                          const std::vector<economy::AmountInWord>& amountInWords,
                                          bool updateInWords, const std::string& sign) {
  return economy::FormatAmount(currentAmount, title, amountInWords, updateInWords, sign);
}

void ShopMenuManager::DeselectAllItems() {
  // Walks a copy, so a DeSelect that changes shopItems cannot invalidate the loop.
  for (const auto& ref : std::vector<engine::Ref<ShopItem>>(shopItems)) {
    if (ShopItem* item = ref.Get()) item->DeSelect();
  }
  currentSelectedItemIndex = -1;
}

ShopItem* ShopMenuManager::GetCurrentSelectedItem() const {
  // -1 stands for no selection; an index past the end, such as 3 with three cards, also gives
  // null.
  if (currentSelectedItemIndex < 0 ||
      currentSelectedItemIndex >= static_cast<int>(shopItems.size())) {
    return nullptr;
  }
  return shopItems[static_cast<std::size_t>(currentSelectedItemIndex)].Get();
}

}  // namespace game::shop
