#include "game/economy/CurrencyManager.h"

#include "game/economy/StoredBalance.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

void CurrencyManager::Awake() {
  currencyAmount = ReadStoredBalance(*currencyScriptableObject);
  UpdateCurrency();
}

void CurrencyManager::Update(float) {
  if (currencyAmount >= currencyScriptableObject->MaxCurrencyAmount) {
    currencyAmount = currencyScriptableObject->MaxCurrencyAmount;
  }
  if (!optimizeItMore) UpdateCurrency();
}

void CurrencyManager::AddCurrency(double amount) {
  currencyAmount += amount;
  StoreBalance();
}

void CurrencyManager::SubCurrency(double amount) {
  currencyAmount -= amount;
  StoreBalance();
}

void CurrencyManager::StoreBalance() {
  if (optimizeItMore) UpdateCurrency();
  qv::QVPrefs::SetDouble(currencyScriptableObject->Currency_Prefs_Name, currencyAmount);
  qv::QVPrefs::Save();
}

std::string CurrencyManager::FormattedAmount() const {
  const CurrencyScriptableObject& c = *currencyScriptableObject;
  return FormatAmount(currencyAmount, c.Currency_Title, c.currencyInWords, showInWords,
                      c.Currency_Sign);
}

void CurrencyManager::UpdateCurrency() {
  SetCurrencyText(FormattedAmount());
}

void CurrencyManager::SetCurrencyText(const std::string& text) {
  for (const auto& label : textLabels) {
    if (engine::TextMesh* t = label.Get()) t->text = text;
  }
  for (const auto& label : richTextLabels) {
    if (engine::TextMesh* t = label.Get()) t->text = text;
  }
}

}  // namespace game::economy
