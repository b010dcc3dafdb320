#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Painter;
}

namespace styles {

// The die's finishes. Classic wears the colour of the seat it serves; the others have a body of
// their own and show the seat in their rim.
enum class DieStyle { Classic, Gold, Marble };

// The tilt under which the die is seen: a little from above and from the left, so a resting die
// shows its top and side too and reads as a cube.
const glm::quat& DieViewTilt();
// The face (1 to 6) that `rotation` turns toward the viewer.
int DieFaceTowardViewer(const glm::quat& rotation);
// Paints the die centred at `center` with the half edge `half` (both in pixels), turned by
// `rotation` and seen under the view tilt, for a seat of colour `seat`.
void PaintDie(engine::Painter& painter, glm::vec2 center, float half, const glm::quat& rotation,
              glm::vec4 seat, DieStyle style);

}  // namespace styles
