#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Painter;
}

namespace styles {

// The tokens' cuts: the classic domed disc, a faceted gem and a ring with a jewel in its middle.
enum class TokenStyle { Classic, Gem, Ring };

// How far the painting reaches round the token's centre, in units of its radius (the shadow).
inline constexpr float kTokenReach = 1.2f;

// Paints a token of colour `color` centred at `center` with radius `radius` (pixels).
void PaintToken(engine::Painter& painter, glm::vec2 center, float radius, glm::vec4 color,
                TokenStyle style);

}  // namespace styles
