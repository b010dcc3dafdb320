#pragma once

#include "engine/core/World.h"

namespace look {

// A small scene of every look on a plain table: four tokens, the die, an indicator, a name tag,
// place markers and effects. Used to check the drawing without a match.
void BuildShowcaseScene(engine::World& world);

}  // namespace look
