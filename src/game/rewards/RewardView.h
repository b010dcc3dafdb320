#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::rewards {

// One card of a reward panel: its title, its amount, the claim button (whose picture shows
// whether it can be claimed) and the reward's picture. Built by the card template.
class RewardView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> dayText;
  engine::Ref<engine::ui::Text> amountText;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Image> claimButtonImage;
  engine::Ref<engine::ui::Image> rewardIcon;
};

}  // namespace game::rewards
