#pragma once

#include <string>
#include <vector>

#include "game/economy/AmountInWords.h"

namespace game::economy {

// A currency's definition: its names, the preference key of its balance, its limit and how its
// amounts are written. A data record set with the game's content.
struct CurrencyScriptableObject {
  std::string Currency_Name = "Currency";
  std::string Currency_Prefs_Name = "CurrencyPrefs";
  double MaxCurrencyAmount = 9.99999944211969e27;  // the single-precision value nearest 10^28
  std::string Currency_Title = "Money";
  std::string Currency_Sign = "$";
  std::string CurrencyIcon;  // name of the picture shown by the currency's icons
  std::vector<AmountInWord> currencyInWords = DefaultAmountInWords();

  static std::vector<AmountInWord> DefaultAmountInWords() {
    return {{0.0, std::nullopt, 0}, {1e3, "k", 1},  {1e6, "m", 3},
            {1e9, "b", 6},          {1e12, "t", 6}, {1e15, "q", 6}};
  }
};

}  // namespace game::economy
