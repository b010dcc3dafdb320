/*
 * Turns an Escape press into a pause or a resume, chosen by the shared flag, provided its object
 * also holds a PauseMenu.
 */
#include "game/pause/PauseKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/pause/PauseMenu.h"

namespace game::pause {

void PauseKey::Update(float /*deltaTime*/) {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  auto* menu = GetComponent<PauseMenu>();
  if (menu == nullptr) return;
  if (PauseMenu::IsPaused) {
    menu->Resume();
  } else {
    menu->Pause();
  }
}

}  // namespace game::pause
