#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::online {

// Shows its banner while the online room's connection is being taken back.
class ReconnectingBanner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> banner;

  void Update(float deltaTime) override;
};

}  // namespace game::online
