/*
 * Turns the shop catalogue into scene objects: each offer becomes an object holding its board art
 * or style carrier, plus a property entry that ties that object to the shop item. Classic offers
 * stay active while the rest are switched off, and the finished list is handed to ShopGameManager
 * in one move at the end.
 */
#include "content/look/ShopLooks.h"

#include <variant>

#include "content/economy/ShopCatalogue.h"
#include "content/look/DieLook.h"
#include "content/look/TokenLook.h"
#include "game/shop/ShopGameManager.h"

namespace look {

namespace {

using content::economy::ShopOffer;

// The object that carries one offer into the match.
engine::GameObject& OfferObject(engine::World& world, const ShopOffer& offer,
                                engine::GameObject& board, engine::GameObject& styles) {
  engine::GameObject& object = world.CreateGameObject(
      offer.item->Item_Name,
      &(offer.shelf() == content::economy::Shelf::Boards ? board : styles).transform());
  // The variant held in offer.look decides which component the object gets; a new kind of look
  // needs a branch here that accepts it, or the visit does not compile.
  std::visit(content::economy::Overloaded{
                 [&](const content::economy::BoardColors& colors) {
                   auto& art = object.AddComponent<BoardLook>();
                   art.color = colors.frame;
                   art.trackColor = colors.track;
                   art.gridLineColor = colors.gridLines;
                 },
                 [&](styles::DieStyle style) { object.AddComponent<DieStyleCarrier>(style); },
                 [&](styles::TokenStyle style) { object.AddComponent<TokenStyleCarrier>(style); }},
             offer.look);
  return object;
}

}  // namespace

BoardLook& AddShopLooks(engine::World& world, engine::GameObject& board) {
  content::economy::SeedClassicItems();
  engine::GameObject& styles = world.CreateGameObject("ShopStyles");
  std::vector<game::shop::ShopItemGameProperty> properties;
  BoardLook* classicBoard = nullptr;
  for (content::economy::Shelf shelf : content::economy::kShelves) {
    engine::GameObject* classic = nullptr;
    for (const ShopOffer* offer : content::economy::OffersOn(shelf)) {
      engine::GameObject& object = OfferObject(world, *offer, board, styles);
      if (offer->classic) {
        classic = &object;
        // Only an offer with BoardColors has this component, so the classic die and token leave
        // the pointer alone. The return value relies on the catalogue having a classic board.
        if (auto* art = object.GetComponent<BoardLook>()) classicBoard = art;
      } else {
        object.SetActive(false);
      }
      game::shop::ShopItemGameProperty property{offer->item->Item_Name, offer->item, {object}, {}};
      // classic is set once the loop has reached the shelf's classic offer, so an offer listed
      // ahead of it would get nothing to disable; the classic has to come first on its shelf.
      if (!offer->classic && classic != nullptr)
        property.ShopObjectToDisable.emplace_back(*classic);
      properties.push_back(std::move(property));
    }
  }
  auto& games =
      world.CreateGameObject("ShopGameManager").AddComponent<game::shop::ShopGameManager>();
  games.shopGameProperty = std::move(properties);
  return *classicBoard;
}

}  // namespace look
