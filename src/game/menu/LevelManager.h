#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game::menu {

// The level label: "Level " and the stored mission number.
class LevelManager : public engine::Component {
 public:
  int mission = 1;
  engine::Ref<engine::ui::Text> missionText;

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace game::menu
