#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/economy/CurrencyManager.h"

namespace game::rewards {

// One reward of the daily ladder: its title (also the key recording its claim), the wait
// before it can be claimed, counted from the previous claim, and the coins it pays.
struct Rewards {
  std::string RewardID = "Day 1";
  int hour = 24;
  int minute = 0;
  int second = 0;
  int PriceAmount = 1000;
  engine::ui::SpriteRef RewardIcon;
  engine::Ref<economy::CurrencyManager> currency;
  bool canClaimReward = false;
  bool rewardIsClaimed = false;
  bool onUI = false;
};

// One group of the ladder: its first `rewardsAtOnce` rewards are shown together.
struct RewardReplacer {
  std::vector<Rewards> rewards;
};

}  // namespace game::rewards
