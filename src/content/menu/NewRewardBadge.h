#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace content::menu {

// Shows its badge while a daily reward can be claimed, so the Daily button tells the player
// before the screen is opened.
class NewRewardBadge : public engine::Component {
 public:
  engine::Ref<engine::GameObject> badge;

  void Update(float deltaTime) override;
};

}  // namespace content::menu
