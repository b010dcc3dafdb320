#pragma once

#include "content/look/BoardLook.h"
#include "engine/core/World.h"

namespace look {

// Gives the board one drawn child per theme of the shop ("ClassicBoard" shown, the others
// hidden) and the match's ShopGameManager, which shows the selected theme instead of the
// classic one. Returns the classic board's art, whose bounds the camera fits.
BoardLook& AddBoardThemes(engine::World& world, engine::GameObject& board);

}  // namespace look
