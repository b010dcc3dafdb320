#pragma once

#include <glm/vec4.hpp>

#include "game/match/MatchTypes.h"
#include "game/presentation/TokaviColor.h"

namespace look {

// A seat colour as the scene's palette (TokaviColor) has it, or its default without a palette;
// white for White.
// The seats in a dark red, a teal green, a bright yellow and a deep blue: chosen so that under
// deuteranopia and protanopia the nearest two stay far apart, in brightness as in hue.
void UseHighContrast(presentation::TokaviColor& palette);

glm::vec4 SeatColor(game::match::GotiColor color);
// The seat a plain match colour stands for; White for any other colour.
game::match::GotiColor SeatOfPlainColor(glm::vec4 plain);
// The seat colour a plain match colour stands for, drawn from the palette; other colours are
// returned unchanged. The match's objects carry plain colours, the look paints the palette's.
glm::vec4 PaletteColorFor(glm::vec4 plain);

}  // namespace look
