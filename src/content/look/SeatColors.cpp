/*
 * Translates between seats, the plain colours that match objects carry and the colours of the
 * active palette. A plain colour is first traced back to its seat, then the palette is asked for
 * that seat, so a palette change shows at the next lookup.
 */
#include "content/look/SeatColors.h"

#include "content/match/MatchPalette.h"
#include "game/presentation/TokaviColor.h"

namespace look {

void UseHighContrast(presentation::TokaviColor& palette) {
  palette.red = {0.62f, 0.05f, 0.03f, 1.0f};
  palette.green = {0.27f, 0.75f, 0.63f, 1.0f};
  palette.yellow = {0.99f, 0.98f, 0.01f, 1.0f};
  palette.blue = {0.03f, 0.04f, 0.78f, 1.0f};
}

glm::vec4 SeatColor(game::match::GotiColor color) {
  // Built once and used whenever the scene has no palette.
  static const presentation::TokaviColor defaults;
  const presentation::TokaviColor* found = presentation::TokaviColor::instance.Get().Get();
  const presentation::TokaviColor& palette = found != nullptr ? *found : defaults;
  return palette.ColorOf(color);
}

game::match::GotiColor SeatOfPlainColor(glm::vec4 plain) {
  for (game::match::GotiColor c : game::match::kPlayingColors) {
    // The comparison is exact, so a tinted or faded seat colour is not recognised.
    if (plain == content::match::ColorOf(c)) return c;
  }
  return game::match::GotiColor::White;
}

glm::vec4 PaletteColorFor(glm::vec4 plain) {
  const game::match::GotiColor seat = SeatOfPlainColor(plain);
  return seat == game::match::GotiColor::White ? plain : SeatColor(seat);
}

}  // namespace look
