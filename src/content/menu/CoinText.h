#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManager.h"

namespace content::menu {

// Shows a coin account's balance, formatted as the account formats it, in a widget label.
class CoinText : public engine::Component {
 public:
  engine::Ref<game::economy::CurrencyManager> coins;
  engine::Ref<engine::ui::Text> label;

  void Update(float deltaTime) override;
};

}  // namespace content::menu
