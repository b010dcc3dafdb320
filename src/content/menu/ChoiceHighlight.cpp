/*
 * Rereads the stored number on every update and recolours the whole row, so a changed preference
 * shows without any notification.
 */
#include "content/menu/ChoiceHighlight.h"

#include "qv/save/QVPrefs.h"

namespace content::menu {

void ChoiceHighlight::Update(float /*deltaTime*/) {
  const int value = qv::QVPrefs::GetInt(key, readerDefault);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (engine::ui::Image* face = faces[i].Get()) {
      face->color = static_cast<int>(i) + firstValue == value ? chosen : other;
    }
  }
}

}  // namespace content::menu
