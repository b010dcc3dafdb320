/*
 * Carries a currency's balance between the preference store, memory and the labels. Awake loads
 * it, and adding or subtracting changes it in memory and then goes through one shared step that
 * saves at once. Update holds the balance in memory to the definition's maximum. The definition is
 * dereferenced throughout without a test, so it must be set before the object wakes.
 */
#include "game/economy/CurrencyManager.h"

#include "game/economy/StoredBalance.h"
#include "game/shop/ShopMenuManager.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

void CurrencyManager::Awake() {
  if (OnStartGift* gift = onStartGiving.Get()) {
    // The gift runs this later, so it captures an engine reference and tests it instead of holding
    // a bare this. The amount is read when the gift is paid, not when the action is registered.
    gift->action = [self = engine::Ref<CurrencyManager>(*this)] {
      if (self) self->AddCurrency(self->startGivingAmount);
    };
  }
  currencyAmount = ReadStoredBalance(*currencyScriptableObject);
  UpdateCurrency();
}

void CurrencyManager::OnEnable() {
  if (shop::ShopMenuManager* shop = shop::ShopMenuManager::instance.Get().Get()) {
    shop->currencyManagers.emplace_back(*this);
  }
}

void CurrencyManager::OnDestroy() {
  shop::ShopMenuManager* shop = shop::ShopMenuManager::instance.Get().Get();
  if (shop != nullptr && !shop->currencyManagers.empty()) {
    shop->currencyManagers.erase(shop->currencyManagers.begin());
  }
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
  // Without optimizeItMore, Update rewrites the labels every frame, so a refresh here would be
  // repeated work.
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
