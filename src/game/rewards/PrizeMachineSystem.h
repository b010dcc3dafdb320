#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/rewards/Prizes.h"
#include "game/rewards/RewardedAd.h"

namespace game::rewards {

// The prize machine: chests with loot drawn at random when the panel is made. Each opening
// costs an attempt (a golden key); an opened chest stays open and stops responding. With no
// attempt left the panel offers three more for a rewarded ad, or a no-thanks button.
class PrizeMachineSystem : public engine::Component {
 public:
  int totalSections = 0;
  int Attempts = 0;
  int specialPrizesCount = 2;
  engine::ui::SpriteRef chestBGIcon;
  engine::ui::SpriteRef emptyChestBGIcon;
  std::vector<PrizePool> Chests;
  std::vector<Prizes> prizes;
  std::vector<Prizes> specialPrizes;
  std::vector<engine::Ref<engine::ui::Image>> keys;
  engine::ui::SpriteRef goldenKey;
  engine::ui::SpriteRef greyKey;
  RewardedAd rewardedAds;
  engine::Ref<engine::GameObject> addMoreAttemptsButton;
  engine::Ref<engine::GameObject> noThanksButton;

  int attempts() const { return Attempts; }

  void OpenTheChest(std::size_t chestIndex);
  void AddMoreAttempts();
  void randomizeTheChestLoot();
  void UpdateUI();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  // The stored attempts as this panel last read or wrote them: what it holds beyond them (an
  // ad's three) is its own movement.
  int storedAttempts_ = 0;
};

}  // namespace game::rewards
