#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/ShopItemScriptableObject.h"

namespace content::economy {

// A board theme of the shop: the item that sells it and the board's colours.
struct BoardTheme {
  std::shared_ptr<const game::shop::ShopItemScriptableObject> item;
  glm::vec4 frame;
  glm::vec4 track;
  glm::vec4 gridLines;
  bool classic = false;  // owned and selected from the start
};

// The board themes in shop order; the first is the classic board.
const std::vector<BoardTheme>& BoardThemes();

// On a first run the classic items are owned and selected; later runs leave the keys alone.
void SeedClassicItems();

}  // namespace content::economy
