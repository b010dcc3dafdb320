#pragma once

#include "content/look/BoardLook.h"
#include "engine/core/World.h"

namespace look {

// The match objects the shop's items switch, and the match's ShopGameManager that switches them
// for the selected items: one drawn child of the board per board theme, and one style carrier
// per die finish and per token cut (under "ShopStyles"). The classic ones are on, the others
// off; a selected item switches its own object on and its shelf's classic one off. Returns the
// classic board's art, whose bounds the camera fits.
BoardLook& AddShopLooks(engine::World& world, engine::GameObject& board);

}  // namespace look
