/*
 * Rereads the stored seat count each frame and recolours the buttons to match.
 */
#include "content/menu/SeatCountHighlight.h"

#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

void SeatCountHighlight::Update(float /*deltaTime*/) {
  const int count =
      qv::QVPrefs::GetInt(keys::PlayerPlaying.text, keys::PlayerPlaying.readerDefault);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (engine::ui::Image* face = faces[i].Get()) {
      // Index 0 means two seats, so a count of 3 lights faces[1].
      face->color = static_cast<int>(i) + 2 == count ? chosen : other;
    }
  }
}

}  // namespace content::menu
