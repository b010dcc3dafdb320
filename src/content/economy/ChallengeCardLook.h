#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/ChallengeSystem.h"
#include "game/rewards/ChallengeView.h"

namespace content::economy {

// The claim button's two pictures, drawn in code: a green pill with a check mark for a card
// that can be claimed, and an amber pill with a play mark for one that needs an ad first.
engine::ui::SpriteRef ClaimButtonPicture();
engine::ui::SpriteRef WatchAdButtonPicture();

// Keeps the challenge cards' button labels in step with the cards: "Claim", "Watch ad", or
// "Done" (muted) once a button can no longer be pressed. Added to the panel's object after the
// panel, it wakes once the panel has made its cards, so the first drawn frame is right too.
class ChallengeButtonLabels : public engine::Component {
 public:
  engine::Ref<game::rewards::ChallengeSystem> panel;

  void Awake() override;
  void Update(float) override { Refresh(); }

 private:
  void Refresh();
  std::vector<engine::Ref<engine::ui::Text>> labels_;  // one per card of the panel, in order
};

// Makes a card's claim button ready for the two pictures: a white face (so the pressed and
// disabled tints still apply to the picture) and the label clear of the picture's mark.
void DressClaimButton(game::rewards::ChallengeView& view, engine::ui::Button& button);

}  // namespace content::economy
