#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/ChallengeView.h"

namespace content::economy {

// The claim button's two pictures, drawn in code: a green pill with a check mark for a card
// that can be claimed, and an amber pill with a play mark for one that needs an ad first.
engine::ui::SpriteRef ClaimButtonPicture();
engine::ui::SpriteRef WatchAdButtonPicture();

// Keeps a challenge card's button label in step with the card: "Claim", "Watch ad", or "Done"
// (muted) once the button can no longer be pressed. Sits on the card's root.
class ChallengeButtonLabel : public engine::Component {
 public:
  engine::Ref<game::rewards::ChallengeView> view;
  engine::Ref<engine::ui::Text> label;

  void Refresh();
  void Update(float) override { Refresh(); }

 private:
  const char* shown_ = nullptr;
};

// Makes a card's claim button ready for the two pictures: a white face (so the pressed and
// disabled tints still apply to the picture), the label clear of the picture's mark, and the
// label kept in step with the card.
void DressClaimButton(game::rewards::ChallengeView& view, engine::ui::Button& button);

}  // namespace content::economy
