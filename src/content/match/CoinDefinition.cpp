#include "content/match/CoinDefinition.h"

namespace content::match {

std::shared_ptr<const game::economy::CurrencyScriptableObject> CoinDefinition() {
  static const auto coin = [] {
    auto definition = std::make_shared<game::economy::CurrencyScriptableObject>();
    definition->Currency_Name = "Coins";
    // The default key, so every account bound to the coin shares one balance.
    definition->Currency_Prefs_Name = "CurrencyPrefs";
    definition->Currency_Title = "";
    definition->Currency_Sign = "";
    definition->CurrencyIcon = "CoinIcon";
    return std::shared_ptr<const game::economy::CurrencyScriptableObject>(definition);
  }();
  return coin;
}

}  // namespace content::match
