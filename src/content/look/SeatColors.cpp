/*
 * Looks seat colours up in the scene's TokaviColor palette and maps a plain match colour to its
 * palette counterpart through the same lookup.
 */
#include "content/look/SeatColors.h"

#include "content/match/MatchPalette.h"
#include "game/presentation/TokaviColor.h"

namespace look {

glm::vec4 SeatColor(game::match::GotiColor color) {
  static const presentation::TokaviColor defaults;
  const presentation::TokaviColor* found = presentation::TokaviColor::instance.Get().Get();
  const presentation::TokaviColor& palette = found != nullptr ? *found : defaults;
  return palette.ColorOf(color);
}

glm::vec4 PaletteColorFor(glm::vec4 plain) {
  for (game::match::GotiColor c : game::match::kPlayingColors) {
    // Exact float equality: a colour even slightly off ColorOf's value falls through unchanged.
    if (plain == content::match::ColorOf(c)) return SeatColor(c);
  }
  return plain;
}

}  // namespace look
