#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardSystem.h"

namespace content::economy {

// What a daily card shows of its reward.
enum class DailyCardState { Locked, Claimable, Claimed };
DailyCardState StateOf(const game::rewards::Rewards& reward);

// The parts of one daily card that follow its state, made by the card template.
class DailyCardParts : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> rim;   // gold while the reward can be claimed
  engine::Ref<engine::ui::Image> face;  // dimmed once it is claimed
  engine::Ref<engine::ui::Image> coin;
  engine::Ref<engine::ui::Image> badge;  // the check mark of a claimed card
  engine::Ref<engine::ui::Text> buttonLabel;
};

// Keeps the daily cards in the look of their state, each different from the others: claimed
// (a dimmed card with a check mark and "Claimed"), claimable (a gold rim, a bright coin and
// "Claim"), locked (a muted coin and "Locked"); and labels the countdown while it runs.
class DailyCardLook : public engine::Component {
 public:
  engine::Ref<game::rewards::DailyRewardSystem> panel;
  engine::Ref<engine::ui::Text> countdownCaption;  // "Next reward in", over the countdown

  void Update(float) override;
};

// The claim button's pictures: a green pill (claimable or claimed) and a grey one (locked),
// and a check mark for a claimed card.
engine::ui::SpriteRef DailyClaimPicture();
engine::ui::SpriteRef DailyLockedPicture();
engine::ui::SpriteRef CheckMarkPicture();

}  // namespace content::economy
