/*
 * Rereads the seat's stored colour each frame, so a changed preference shows without any
 * notification.
 */
#include "content/menu/SeatChipColour.h"

#include "content/menu/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

void SeatChipColour::Update(float /*deltaTime*/) {
  auto* face = GetComponent<engine::ui::Image>();
  if (face == nullptr) return;
  const auto key = keys::SeatKey(seatNumber);
  const auto color =
      static_cast<game::match::GotiColor>(qv::QVPrefs::GetInt(key.text, key.readerDefault));
  // White leaves the face as it was last painted.
  if (color == game::match::GotiColor::White) return;
  const glm::vec4 seat = colors::Seat(color);
  // Slightly darker than the seat colour: a channel of 0.5 becomes 0.44.
  face->color = {seat.r * 0.88f, seat.g * 0.88f, seat.b * 0.88f, 1.0f};
}

}  // namespace content::menu
