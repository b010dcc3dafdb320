/*
 * Sends a back press to Resume or Pause on the same object's PauseMenu, going by IsPaused.
 */
#include "game/pause/PauseKey.h"

#include "engine/core/GameObject.h"
#include "game/pause/PauseMenu.h"

namespace game::pause {

void PauseKey::OnBack() {
  auto* menu = GetComponent<PauseMenu>();
  if (menu == nullptr) return;
  if (PauseMenu::IsPaused) {
    menu->Resume();
  } else {
    menu->Pause();
  }
}

}  // namespace game::pause
