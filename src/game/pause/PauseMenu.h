#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"

namespace game::pause {

// The match scene's pause menu: a world-wide pause flag that the die and the tokens obey, the
// pause panel, and the scene buttons (restart, load by index, quit).
class PauseMenu : public engine::Component {
 public:
  static inline engine::WorldStatic<bool> IsPaused{false};

  engine::Ref<engine::GameObject> pauseMenu;
  // Whether the match may be started again here: not one decided elsewhere (an online room),
  // which a reload would drop for a local match. Set before the panels are built; they offer
  // no restart without it, and RestartGame does nothing.
  bool restartable = true;

  void Awake() override;

  void Pause();
  void Resume();
  void SceneLoader(int index);
  void RestartGame();
  void QuitGame();
};

}  // namespace game::pause
