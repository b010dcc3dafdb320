/*
 * Keeps the bet panel in step with the coin balance and stores the stake the slider picks. Start
 * connects the slider to ApplyBet and resets the stored stake; Update then adjusts the slider's
 * limits and refreshes the label, button and icon on every frame.
 */
#include "game/menu/BettingSystem.h"

#include <fmt/format.h>

#include "game/animation/TransformationScalizer.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

using qv::QVPrefs;

void BettingSystem::ApplyBet(float value) {
  // The cast drops the fraction: 1234.9 is stored as 1234.
  QVPrefs::SetInt(keys::BettingAmount.text, static_cast<int>(value));
  QVPrefs::Save();
}

void BettingSystem::SetBetMode() {
  // MainMenuManager::OpenMainMenu sets this flag back to 0.
  QVPrefs::SetInt(keys::BettedGameplay.text, 1);
  QVPrefs::Save();
}

void BettingSystem::Start() {
  engine::ui::Slider* slider = bettingAmountSlider.Get();
  if (slider != nullptr) {
    // The first notification after the panel starts is not stored; every later one is.
    slider->onValueChanged.AddListener([this](float value) {
      if (onStart) ApplyBet(value);
      onStart = true;
    });
  }
  const bool aboveMinimum = slider != nullptr && slider->minValue() > BetAmount.min;
  QVPrefs::SetInt(keys::BettingAmount.text, aboveMinimum ? static_cast<int>(BetAmount.min) : 0);
  QVPrefs::Save();
}

void BettingSystem::Update(float /*deltaTime*/) {
  engine::ui::Slider* slider = bettingAmountSlider.Get();
  const economy::CurrencyManager* coins = currency.Get();
  // Without a currency manager the balance counts as zero.
  const double balance = coins != nullptr ? coins->Amount() : 0.0;
  if (slider != nullptr) {
    if (slider->minValue() <= BetAmount.min) slider->SetMinValue(BetAmount.min);
    // A balance above the cap sets the maximum for one frame; from the next on it is the cap.
    if (slider->maxValue() >= BetAmount.max) {
      slider->SetMaxValue(BetAmount.max);
    } else {
      slider->SetMaxValue(static_cast<float>(balance));
    }
  }
  // The comparison is strict: with a minimum of 250, a balance of 250 is refused and 251 is
  // enough. This one result drives label, button, colour and pulse, so they cannot disagree.
  const bool canBet = balance > BetAmount.min;
  if (engine::ui::Text* label = bettingAmountText.Get()) {
    label->text = canBet ? fmt::format("+{}", slider != nullptr ? slider->value() : 0.0f)
                         : std::string(kTooPoorText);
  }
  if (engine::ui::Button* button = playButton.Get()) button->interactable = canBet;
  if (engine::ui::Image* icon = playIcon.Get()) {
    icon->color = canBet ? EnabledColor : DisabledColor;
    if (auto* pulse = icon->GetComponent<animation::TransformationScalizer>()) {
      pulse->SetEnabled(canBet);
    }
  }
}

}  // namespace game::menu
