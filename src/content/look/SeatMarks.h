#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/core/WorldStatic.h"
#include "game/match/MatchTypes.h"

namespace engine {
class Painter;
}

namespace look {

// Each seat's shape, so the seats differ for a player who cannot tell their colours apart:
// Red a triangle, Green a square, Yellow a ring, Blue a cross; white with a dark edge, so it
// reads on every colour. Drawn on the tokens, the yards and the home columns.
void PaintSeatMark(engine::Painter& painter, glm::vec2 center, float size,
                   game::match::GotiColor seat);

// A mark's size (pixels) on a piece whose own size gives it `natural` and holds up to `most`:
// at least kLegibleMarkPixels where the piece holds that (a phone's small board), so the shape
// still reads.
inline constexpr float kLegibleMarkPixels = 8.0f;
inline float LegibleMarkSize(float natural, float most) {
  return std::clamp(kLegibleMarkPixels, natural, std::max(natural, most));
}

// Whether the marks are drawn ("SeatShapes", on by default); the match reads it when it is
// dressed.
inline engine::WorldStatic<bool> seatMarksShown{true};

}  // namespace look
