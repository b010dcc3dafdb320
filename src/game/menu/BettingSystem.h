#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManager.h"
#include "game/match/MatchTypes.h"

namespace game::menu {

// The bet panel of the Blitz menu: a slider that picks the stake between a minimum and the coin
// balance, the label that shows it (or that the balance is too small), and the start button it
// enables while a bet is possible, with its icon pulsing.
class BettingSystem : public engine::Component {
 public:
  static constexpr const char* kTooPoorText = engine::i18n::N_("You don't have enought coins!");

  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Image> playIcon;
  engine::Ref<economy::CurrencyManager> currency;
  engine::Ref<engine::ui::Text> bettingAmountText;
  engine::Ref<engine::ui::Slider> bettingAmountSlider;
  match::MinMax BetAmount{250.0f, 10000000.0f};
  glm::vec4 EnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 DisabledColor{1.0f, 1.0f, 1.0f, 0.2f};
  bool onStart = false;

  void ApplyBet(float value);
  void SetBetMode();

  void Start() override;
  void Update(float deltaTime) override;
};

}  // namespace game::menu
