#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/economy/CurrencyManager.h"

namespace game::rewards {

// One possible prize of the prize machine: coins (an amount drawn from currencyPrizeAmount) or,
// for a special prize, a preference key that records it as won.
struct Prizes {
  std::string ID;
  engine::ui::SpriteRef prizeIcon;
  float prizeAmount = 0.0f;
  std::string prizePrefs;
  engine::Ref<economy::CurrencyManager> currency;
  std::vector<int> currencyPrizeAmount;

  // One of currencyPrizeAmount, uniformly from the world's generator (0 when the list is empty).
  int randomCurrencyPrize() const;
};

// One chest of the prize machine: its button and picture, the loot icon shown once opened,
// the loot and whether it is a special prize.
struct PrizePool {
  engine::Ref<engine::ui::Button> chest;
  engine::Ref<engine::ui::Image> chestImage;
  engine::Ref<engine::ui::Image> lootIcon;
  Prizes prizes;
  bool specialPrize = false;
  bool opened = false;
};

}  // namespace game::rewards
