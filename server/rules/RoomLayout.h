#pragma once

#include "game/rules/Board.h"

// The game's board layout as the rules see it, written into the build from the game's own
// layout by the room-layout-source tool, so the module needs no scene code.
game::rules::LayoutSpec RoomLayout();
