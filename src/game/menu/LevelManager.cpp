/*
 * Reads the stored mission number once in Awake and writes it into the label on each Update; a
 * number stored later needs another Awake to show.
 */
#include "game/menu/LevelManager.h"

#include <string>

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace game::menu {

void LevelManager::Awake() {
  mission = qv::QVPrefs::GetInt(keys::Mission.text, keys::Mission.readerDefault);
}

void LevelManager::Update(float /*deltaTime*/) {
  if (engine::ui::Text* label = missionText.Get()) {
    label->text = "Level {0}";
    label->args = {std::to_string(mission)};
  }
}

}  // namespace game::menu
