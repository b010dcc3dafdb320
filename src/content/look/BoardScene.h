#pragma once

#include "engine/core/World.h"

namespace look {

// The board at rest with no match logic: the fitted camera, the board art, four tokens in each
// yard, the die on Red's yard and the name tags. Used to check the board's look.
void BuildBoardScene(engine::World& world);

}  // namespace look
