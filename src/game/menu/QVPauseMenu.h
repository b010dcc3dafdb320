#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"

namespace game::menu {

// A pause panel driven by the Escape key. Its flag is its own: the die and the tokens obey
// only the match's pause menu.
class QVPauseMenu : public engine::Component {
 public:
  static inline engine::WorldStatic<bool> isPaused{false};

  engine::Ref<engine::GameObject> PauseMenu;

  void Pause();
  void Resume();

  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace game::menu
