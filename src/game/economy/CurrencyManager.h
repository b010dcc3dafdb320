#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/economy/CurrencyScriptableObject.h"
#include "game/economy/OnStartGift.h"

namespace game::economy {

// Keeps one currency's balance: loads it from the preference store when it wakes, changes it on
// request, saves it after every change and writes it, formatted, to its labels. (Icons are the
// front end's: it draws the definition's CurrencyIcon beside the labels.)
class CurrencyManager : public engine::Component {
 public:
  explicit CurrencyManager(std::shared_ptr<const CurrencyScriptableObject> definition)
      : currencyScriptableObject(std::move(definition)) {}

  // When true the labels are refreshed only on a change; otherwise every frame.
  bool optimizeItMore = false;
  std::shared_ptr<const CurrencyScriptableObject> currencyScriptableObject;
  double currencyAmount = 0.0;
  bool showInWords = true;
  std::vector<engine::Ref<engine::TextMesh>> textLabels;
  std::vector<engine::Ref<engine::TextMesh>> richTextLabels;
  // When set, the start gift pays startGivingAmount into this currency.
  engine::Ref<OnStartGift> onStartGiving;
  float startGivingAmount = 2000.0f;

  double Amount() const { return currencyAmount; }
  const std::string& CurrencyName() const { return currencyScriptableObject->Currency_Name; }

  void AddCurrency(double amount);
  void SubCurrency(double amount);
  void UpdateCurrency();
  // Takes the stored balance again: inside an action it holds what other copies of the game
  // saved, so a price is checked against the coins there are.
  void ReadBalance();
  void SetCurrencyText(const std::string& text);
  // The balance as UpdateCurrency writes it.
  std::string FormattedAmount() const;

  void Awake() override;
  // Joins the open shop's currency list; leaving removes the list's first entry.
  void OnEnable() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;

 private:
  void MoveBalance(double amount);
};

}  // namespace game::economy
