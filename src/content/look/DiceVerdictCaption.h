#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace look {

// On the result panel of a match decided by an online room: whether every roll verified
// against the secret the room revealed at the end (checking until the room's end arrives).
// Hidden in a match decided here. Stands in the place of "Play again", which the room's match
// does not offer.
class DiceVerdictCaption : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

  void Update(float deltaTime) override;
};

}  // namespace look
