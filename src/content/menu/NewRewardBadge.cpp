/*
 * Polls the daily reward each frame and switches the badge only when its active state differs from
 * the answer.
 */
#include "content/menu/NewRewardBadge.h"

#include "content/economy/EconomyScenes.h"
#include "game/rewards/DailyRewardTimer.h"

namespace content::menu {

void NewRewardBadge::Update(float) {
  engine::GameObject* shown = badge.Get();
  // An unset or vanished badge makes this a no-op.
  if (shown == nullptr) return;
  const bool claimable = game::rewards::DailyRewardClaimable(game::rewards::DailyRewardNow(),
                                                             economy::FirstDailyRewardWait());
  if (shown->ActiveSelf() != claimable) shown->SetActive(claimable);
}

}  // namespace content::menu
