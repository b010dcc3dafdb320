#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/match/MatchTypes.h"

namespace content::menu {

// Shows the name of the variant stored for the next match.
class VariantLabel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

  void Update(float deltaTime) override;
};

}  // namespace content::menu
