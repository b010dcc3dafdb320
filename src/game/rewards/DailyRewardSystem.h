#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/DateTime.h"
#include "game/rewards/RewardView.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/TimeSpan.h"

namespace game::rewards {

// The daily-reward panel: a ladder of groups of rewards that unlock one after another on the
// trusted clock. Each reward waits its own time from the previous claim; a claim pays its coins
// and starts the next wait. The wait is measured between full dates, so it runs out across
// midnight like any other moment.
class DailyRewardSystem : public engine::Component {
 public:
  int phase = 0;
  int currentDay = 0;
  bool isTimeCompleted = false;
  int rewardsAtOnce = 3;
  // The list shown until a group is chosen (content; by default one reward "Day 1").
  std::vector<Rewards> rewards{Rewards{}};
  std::vector<RewardReplacer> rewardReplacer;
  engine::Ref<engine::GameObject> NewIconUI;
  engine::Prefab cardTemplate;  // builds a card with a RewardView on its root
  engine::Ref<engine::GameObject> cardContainer;
  engine::Ref<engine::ui::Text> remainingTimeText;
  engine::ui::SpriteRef claimedIcon;
  engine::ui::SpriteRef nonClaimedIcon;
  bool debug = false;
  engine::Ref<engine::ui::Button> AdvanceADayButton;
  engine::Ref<engine::ui::Button> AdvanceAHourButton;
  bool NoRewardLeft = false;
  int claimedRewardsAmount = 0;
  int totalRewardsAmount = 0;
  std::vector<engine::Ref<RewardView>> views;
  TimeSpan startingTime;
  TimeSpan endingTime;
  TimeSpan remainingTime;

  // The shown group's rewards (the content's list until a group is chosen).
  std::vector<Rewards>& ShownRewards();
  // The reward the timer counts for, or none when the shown list has no entry there.
  Rewards* CurrentReward();

  void TakeReward();
  void AdvanceADay();
  void AdvanceAHour();

  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void ConfigureTime();
  bool ReadStoredTimer();
  // Stores the start's date; false, with a warning, when its year cannot be written.
  bool StoreStartingDate();
  void RemainingTimeEvaluation();
  void CalculateClaimedRewards();
  void NewReward();
  void RefreshCards();
  void RefreshButtons();
  economy::DateTime Now() const;

  economy::DateTime startedAt_;  // the full date and time the current wait began
  bool showingGroup_ = false;
};

}  // namespace game::rewards
