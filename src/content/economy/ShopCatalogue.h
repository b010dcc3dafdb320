#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/styles/DiePainting.h"
#include "content/styles/TokenPainting.h"
#include "game/shop/ShopItemScriptableObject.h"

namespace content::economy {

// The shop's shelves; each is a screen of its own, so each has one selected item.
enum class Shelf { Boards, Dice, Tokens };
inline constexpr Shelf kShelves[] = {Shelf::Boards, Shelf::Dice, Shelf::Tokens};
// "Boards", "Dice", "Tokens".
const char* ShelfTitle(Shelf shelf);

// A board theme's colours.
struct BoardColors {
  glm::vec4 frame;
  glm::vec4 track;
  glm::vec4 gridLines;
};

// One thing the shop sells: the item and what it changes in a match, a board theme, a die
// finish or a token cut (in the order of the shelves).
struct ShopOffer {
  std::shared_ptr<const game::shop::ShopItemScriptableObject> item;
  std::variant<BoardColors, styles::DieStyle, styles::TokenStyle> look;
  bool classic = false;  // owned and selected from the start

  Shelf shelf() const { return static_cast<Shelf>(look.index()); }
};

// One handler per kind of look, for std::visit over `ShopOffer::look`.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

// Every offer, shelf by shelf; each shelf starts with its classic offer.
const std::vector<ShopOffer>& ShopOffers();
std::vector<const ShopOffer*> OffersOn(Shelf shelf);

// On a first run the classic items are owned and selected; later runs leave the keys alone.
void SeedClassicItems();

}  // namespace content::economy
