/*
 * Runs a row of timed rewards in which one wait is counted down at a time and a claim starts the
 * next. Awake loads the day, the timer and the phase from the preference store and builds the
 * cards. Update follows the countdown, opens the current reward when it ends and moves to the next
 * group once the row is claimed. TakeReward stores the claim, pays the coins, steps currentDay and
 * restarts the timer through ConfigureTime. startedAt_ and endingTime define the wait;
 * remainingTime is derived from them and drives Update.
 */
#include "game/rewards/DailyRewardSystem.h"

#include <cmath>

#include "engine/log/Log.h"
#include "game/keys/PreferenceKeys.h"
#include "game/rewards/DailyRewardTimer.h"
#include "qv/save/QVPrefs.h"

namespace game::rewards {

namespace {
using qv::QVPrefs;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

economy::DateTime DailyRewardSystem::Now() const {
  return DailyRewardNow();
}

std::vector<Rewards>& DailyRewardSystem::ShownRewards() {
  if (showingGroup_) return rewardReplacer[static_cast<std::size_t>(phase)].rewards;
  return rewards;
}

Rewards* DailyRewardSystem::CurrentReward() {
  std::vector<Rewards>& shown = ShownRewards();
  // currentDay comes from the save and the shown list from the content, so the index may not fit;
  // callers must handle null.
  if (currentDay < 0 || currentDay >= static_cast<int>(shown.size())) return nullptr;
  return &shown[static_cast<std::size_t>(currentDay)];
}

void DailyRewardSystem::Awake() {
  // Counts on groups of exactly rewardsAtOnce rewards: 4 groups of 3 give 12, the number
  // CalculateClaimedRewards must reach.
  totalRewardsAmount = rewardsAtOnce * static_cast<int>(rewardReplacer.size());
  if (debug) {
    if (auto* button = AdvanceADayButton.Get()) {
      button->onClick.AddListener([self = engine::Ref<DailyRewardSystem>(*this)] {
        if (self) self->AdvanceADay();
      });
    }
    if (auto* button = AdvanceAHourButton.Get()) {
      button->onClick.AddListener([self = engine::Ref<DailyRewardSystem>(*this)] {
        if (self) self->AdvanceAHour();
      });
    }
  }
  // Read before the timer, because ConfigureTime takes the length of the wait from the reward of
  // this day.
  currentDay = QVPrefs::GetInt(keys::CurrentDay.text, keys::CurrentDay.readerDefault);
  if (!ReadStoredTimer()) {
    QVPrefs::Transaction firstTimer;  // the timer and its mark are saved as one
    // showingGroup_ is still false here, so the first wait ever set is taken from the rewards list
    // and not from a group.
    ConfigureTime();
    QVPrefs::SetInt(keys::TimerSeted.text, 1);
    QVPrefs::Save();
  }
  phase = QVPrefs::GetInt(keys::Phase.text, keys::Phase.readerDefault);
  // A stored phase past the ladder (the content changed) starts it again.
  if (phase < 0 || phase >= static_cast<int>(rewardReplacer.size())) phase = 0;
  showingGroup_ = rewardsAtOnce > 0 && !rewardReplacer.empty();
  std::vector<Rewards>& shown = ShownRewards();
  // With fewer rewards than the row needs no cards are built; Update makes the same test before it
  // reads the group by rewardsAtOnce.
  if (static_cast<int>(shown.size()) < rewardsAtOnce) return;
  engine::GameObject* container = cardContainer.Get();
  for (int i = 0; i < rewardsAtOnce && cardTemplate; ++i) {
    engine::Transform* parent = container ? &container->transform() : nullptr;
    engine::GameObject& card = world().Instantiate(cardTemplate, glm::vec3(0.0f),
                                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    RewardView* view = card.GetComponent<RewardView>();
    if (view == nullptr) continue;
    if (auto* button = view->claimButton.Get()) {
      // The press carries no card index: TakeReward claims the current reward, and RefreshButtons
      // leaves a button pressable just for a reward that is open and unclaimed.
      button->onClick.AddListener([self = engine::Ref<DailyRewardSystem>(*this)] {
        if (self) self->TakeReward();
      });
    }
    views.emplace_back(*view);
  }
  RefreshCards();
  CalculateClaimedRewards();
  RemainingTimeEvaluation();
}

// The stored start and wait; false when either is missing or unreadable. A save from before
// the start's date was kept stores that date from now on.
bool DailyRewardSystem::ReadStoredTimer() {
  const auto timer = ReadDailyRewardTimer(Now());
  if (!timer) return false;
  startingTime = timer->startingTime;
  endingTime = timer->endingTime;
  startedAt_ = timer->startedAt;
  if (!timer->hadDate && StoreStartingDate()) QVPrefs::Save();
  RemainingTimeEvaluation();
  return true;
}

void DailyRewardSystem::ConfigureTime() {
  const economy::DateTime now = Now();
  // Dropping the fraction makes the wait begin on a whole second: 100.7 becomes 100.
  startedAt_ = economy::DateTime{std::floor(now.seconds)};
  startingTime = TimeSpan{startedAt_.SecondsOfDay()};
  QVPrefs::SetString(keys::StartingTime.text, startingTime.ToText());
  // If the new date cannot be written, the previous wait's date must go, or it would be read
  // together with the new time of day.
  if (!StoreStartingDate()) QVPrefs::DeleteKey(keys::StartingDate.text);
  const Rewards* reward = CurrentReward();
  // Without a current reward the wait is zero, which counts as over at once.
  endingTime =
      reward ? TimeSpan::FromHms(reward->hour, reward->minute, reward->second) : TimeSpan{};
  QVPrefs::SetString(keys::EndingTime.text, endingTime.ToText());
  QVPrefs::Save();
  RemainingTimeEvaluation();
}

bool DailyRewardSystem::StoreStartingDate() {
  const std::optional<std::string> date = startedAt_.DateText();
  if (date) {
    QVPrefs::SetString(keys::StartingDate.text, *date);
  } else {
    engine::Debug::LogWarning(
        "the clock reads {}, past the years a stored date can hold; the "
        "reward's wait is kept by its time of day only",
        startedAt_.ToText());
  }
  return date.has_value();
}

void DailyRewardSystem::RemainingTimeEvaluation() {
  // Subtracting full dates carries the wait across midnight: 2 hours begun at 23:00 leave 30
  // minutes at 00:30. The result turns negative once the wait has passed.
  remainingTime = endingTime - TimeSpan{Now() - startedAt_};
  if (auto* label = remainingTimeText.Get()) label->text = remainingTime.ToText();
}

void DailyRewardSystem::CalculateClaimedRewards() {
  claimedRewardsAmount = 0;
  for (RewardReplacer& group : rewardReplacer) {
    for (Rewards& reward : group.rewards) {
      // Here the stored mark becomes rewardIsClaimed, which RefreshButtons and Update go by, so
      // this has to run after a claim is written.
      if (QVPrefs::GetInt(reward.RewardID, keys::ContentReaderDefault) == 1) {
        reward.rewardIsClaimed = true;
        ++claimedRewardsAmount;
      }
    }
  }
  if (claimedRewardsAmount == totalRewardsAmount) NoRewardLeft = true;
}

void DailyRewardSystem::Update(float) {
  // Tests the remainder of the last evaluation, so the claim opens on the frame after the
  // countdown runs out. From then on the remainder is left alone until ConfigureTime or
  // ReadStoredTimer brings a new wait.
  if (!WaitIsOver(remainingTime)) {
    isTimeCompleted = false;
    RemainingTimeEvaluation();
  } else {
    isTimeCompleted = true;
    if (Rewards* reward = CurrentReward()) reward->canClaimReward = true;
    if (auto* label = remainingTimeText.Get()) label->text = "Take Your Reward!";
  }
  RefreshButtons();
  std::vector<Rewards>& shown = ShownRewards();
  // Without the NoRewardLeft test, a fully claimed ladder would change its phase and save on each
  // frame. A next group that is already claimed is passed over on the following frame.
  if (showingGroup_ && !NoRewardLeft && rewardsAtOnce > 0 &&
      static_cast<int>(shown.size()) >= rewardsAtOnce) {
    bool groupClaimed = true;
    for (int i = 0; i < rewardsAtOnce; ++i) {
      groupClaimed = groupClaimed && shown[static_cast<std::size_t>(i)].rewardIsClaimed;
    }
    if (groupClaimed) NewReward();
  }
  if (auto* badge = NewIconUI.Get()) badge->SetActive(isTimeCompleted);
}

void DailyRewardSystem::RefreshButtons() {
  std::vector<Rewards>& shown = ShownRewards();
  for (std::size_t i = 0; i < views.size() && i < shown.size(); ++i) {
    RewardView* view = views[i].Get();
    if (view == nullptr) continue;
    const Rewards& reward = shown[i];
    if (auto* button = view->claimButton.Get()) {
      // Update raises canClaimReward without looking at the claimed mark, so both are needed to
      // keep a paid reward's button off.
      button->interactable = reward.canClaimReward && !reward.rewardIsClaimed;
    }
    if (auto* picture = view->claimButtonImage.Get()) {
      picture->sprite =
          reward.canClaimReward || reward.rewardIsClaimed ? claimedIcon : nonClaimedIcon;
    }
  }
}

void DailyRewardSystem::RefreshCards() {
  std::vector<Rewards>& shown = ShownRewards();
  for (std::size_t i = 0; i < views.size() && i < shown.size(); ++i) {
    RewardView* view = views[i].Get();
    if (view == nullptr) continue;
    const Rewards& reward = shown[i];
    if (auto* title = view->dayText.Get()) title->text = reward.RewardID;
    if (auto* amount = view->amountText.Get()) {
      amount->text = "{0}X";
      amount->args = {std::to_string(reward.PriceAmount)};
    }
    if (auto* icon = view->rewardIcon.Get()) icon->sprite = reward.RewardIcon;
  }
}

void DailyRewardSystem::TakeReward() {
  if (!isTimeCompleted) return;
  Rewards* reward = CurrentReward();
  if (reward == nullptr) return;
  // The claim, its coins, the next day and its timer are saved as one. The claim mark is read
  // as the file holds it: a reward that another copy of the game claimed is not paid again.
  QVPrefs::Transaction claim;
  if (QVPrefs::GetInt(reward->RewardID, keys::ContentReaderDefault) == 1) {
    // Nothing is paid on this path: the panel takes over the stored day, timer and marks, and the
    // claim stays closed until Update has judged that timer.
    reward->canClaimReward = false;
    isTimeCompleted = false;
    currentDay = QVPrefs::GetInt(keys::CurrentDay.text, keys::CurrentDay.readerDefault);
    ReadStoredTimer();
    CalculateClaimedRewards();
    return;
  }
  QVPrefs::SetInt(reward->RewardID, 1);
  QVPrefs::Save();
  if (auto* coins = reward->currency.Get()) coins->AddCurrency(reward->PriceAmount);
  reward->canClaimReward = false;
  // With rewardsAtOnce 3 the day runs 0, 1, 2 and back to 0.
  currentDay = currentDay >= rewardsAtOnce - 1 ? 0 : currentDay + 1;
  QVPrefs::SetInt(keys::CurrentDay.text, currentDay);
  QVPrefs::Save();
  // Must follow the step of currentDay, since the new wait's length is read from the reward that
  // is now current. It also resets remainingTime, without which the next Update would open the
  // claim again.
  ConfigureTime();
  // The next wait has begun: a second press before the next frame must not claim again.
  isTimeCompleted = false;
  CalculateClaimedRewards();
}

void DailyRewardSystem::NewReward() {
  const int last = static_cast<int>(rewardReplacer.size()) - 1;
  // The phase changes before RefreshCards, because ShownRewards picks the group by it. With 4
  // groups, phase 3 is followed by 0.
  phase = phase >= last ? 0 : phase + 1;
  RefreshCards();
  QVPrefs::SetInt(keys::Phase.text, phase);
  QVPrefs::Save();
}

void DailyRewardSystem::AdvanceADay() {
  // Lowers just the remainder in memory; the stored timer and startedAt_ stay as they are. A wait
  // with a day or less left drops to zero or below, and the next Update opens the claim.
  remainingTime.seconds -= kSecondsPerDay;
}

void DailyRewardSystem::AdvanceAHour() {
  // With 45 minutes left this gives minus 15 minutes, which Update takes as over.
  remainingTime.seconds -= 3600.0;
}

}  // namespace game::rewards
