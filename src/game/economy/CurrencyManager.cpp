/*
 * Holds a displayed copy of a balance whose real value lives in the preference store. Every change
 * goes to the store first and is read back from there, then formatted and written to the labels.
 */
#include "game/economy/CurrencyManager.h"

#include "game/economy/StoredBalance.h"
#include "game/shop/ShopMenuManager.h"
#include "qv/save/QVPrefs.h"

namespace game::economy {

void CurrencyManager::Awake() {
  if (OnStartGift* gift = onStartGiving.Get()) {
    // The gift calls this later, from its coroutine, so the component is held by a reference that
    // is tested before use.
    gift->action = [self = engine::Ref<CurrencyManager>(*this)] {
      if (self) self->AddCurrency(self->startGivingAmount);
    };
  }
  ReadBalance();
}

void CurrencyManager::ReadBalance() {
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
  MoveBalance(amount);
}

// The price is not compared with the balance here; a caller does that beforehand, after
// ReadBalance.
void CurrencyManager::SubCurrency(double amount) {
  MoveBalance(-amount);
}

void CurrencyManager::MoveBalance(double amount) {
  // The stored balance moves by the amount rather than taking this component's number, so the
  // movements of other coin components and of other copies of the game add up; the component
  // then shows the stored balance.
  qv::QVPrefs::AddDouble(currencyScriptableObject->Currency_Prefs_Name, amount);
  currencyAmount = ReadStoredBalance(*currencyScriptableObject);
  // Without optimizeItMore, Update rewrites the labels each frame anyway.
  if (optimizeItMore) UpdateCurrency();
  qv::QVPrefs::Save();
}

std::string CurrencyManager::FormattedAmount() const {
  // With the default definition, 1500 passes the 1e3 row and becomes "Money1.5k$"; with
  // showInWords off it is "Money1500.00$".
  const CurrencyScriptableObject& c = *currencyScriptableObject;
  return FormatAmount(currencyAmount, c.Currency_Title, c.currencyInWords, showInWords,
                      c.Currency_Sign);
}

void CurrencyManager::UpdateCurrency() {
  SetCurrencyText(FormattedAmount());
}

void CurrencyManager::SetCurrencyText(const std::string& text) {
  // Both lists get the same text, and labels that are gone are skipped.
  for (const auto& label : textLabels) {
    if (engine::TextMesh* t = label.Get()) t->text = text;
  }
  for (const auto& label : richTextLabels) {
    if (engine::TextMesh* t = label.Get()) t->text = text;
  }
}

}  // namespace game::economy
