#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/economy/AmountInWords.h"

namespace game::economy {
class CurrencyManager;
}

namespace game::shop {

class ShopItem;

// The open shop: the cards and the currencies on its screen (they add and remove themselves)
// and which card is selected.
class ShopMenuManager : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<ShopMenuManager>> instance{
      engine::Ref<ShopMenuManager>()};

  int currentSelectedItemIndex = -1;
  std::vector<engine::Ref<economy::CurrencyManager>> currencyManagers;
  std::vector<engine::Ref<ShopItem>> shopItems;

  // The first registered currency of that name, or none.
  economy::CurrencyManager* GetCurrency(const std::string& currencyName) const;
  static std::string UpdateAmount(double currentAmount, const std::string& title,
                                  const std::vector<economy::AmountInWord>& amountInWords,
                                  bool updateInWords, const std::string& sign);
  void DeselectAllItems();
  ShopItem* GetCurrentSelectedItem() const;

  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;
};

}  // namespace game::shop
