#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::rewards {

// One challenge card: its message, a claim button whose picture shows whether it can be
// claimed or needs an ad, and a bar filled by the counter's progress.
class ChallengeView : public engine::Component {
 public:
  bool canClaimChallenge = false;
  engine::Ref<engine::ui::Text> challengeText;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Image> claimButtonImage;
  engine::Ref<engine::ui::Image> sliderImage;
};

}  // namespace game::rewards
