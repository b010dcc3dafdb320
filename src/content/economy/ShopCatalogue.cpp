/*
 * Defines what the shop offers and answers questions about it by shelf. The list is built once, on
 * first use, and OffersOn hands out pointers into it, which stay valid because the list never
 * changes afterwards. A cost of zero marks an offer as classic, and SeedClassicItems uses that
 * mark to give a new player something owned and selected on each shelf.
 */
#include "content/economy/ShopCatalogue.h"

#include "content/economy/ShopIcons.h"
#include "qv/save/QVPrefs.h"

namespace content::economy {

namespace {

// An offer whose item is priced `cost` (free: owned from the start, not for sale) and shows
// its look on its card.
ShopOffer Offer(const std::string& key, const std::string& title, float cost, float sell,
                decltype(ShopOffer::look) look) {
  auto item = std::make_shared<game::shop::ShopItemScriptableObject>();
  item->Item_Name = key;
  item->Item_Prefs_Name = key;
  item->Item_Title = title;
  item->CostPrice = cost;
  item->SellPrice = sell;
  // A free item can't be sold, or it could be turned into coins at no cost.
  item->CantSell = cost == 0.0f;
  item->Item_Currency_Sign = "";
  // Picks the icon painter by the kind of look. A new kind without a handler here fails to
  // compile.
  item->ItemIcon =
      std::visit(Overloaded{[&](const BoardColors& colors) { return BoardIcon(key, colors); },
                            [&](styles::DieStyle style) { return DieIcon(key, style); },
                            [&](styles::TokenStyle style) { return TokenIcon(key, style); }},
                 look);
  return {item, look, cost == 0.0f};
}

}  // namespace

const char* ShelfTitle(Shelf shelf) {
  switch (shelf) {
    case Shelf::Dice:
      return "Dice";
    case Shelf::Tokens:
      return "Tokens";
    case Shelf::Boards:
      break;
  }
  // Boards leaves the switch to end up here, as would a value outside the enum.
  return "Boards";
}

const std::vector<ShopOffer>& ShopOffers() {
  using styles::DieStyle;
  using styles::TokenStyle;
  static const std::vector<ShopOffer> offers{
      Offer(
          "ClassicBoard", "Classic", 0, 0,
          BoardColors{
              {0.98f, 0.97f, 0.94f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.80f, 0.80f, 0.84f, 1.0f}}),
      Offer("NightBoard", "Night", 1500, 900,
            BoardColors{{0.12f, 0.14f, 0.26f, 1.0f},
                        {0.82f, 0.86f, 0.96f, 1.0f},
                        {0.30f, 0.34f, 0.52f, 1.0f}}),
      Offer("WoodBoard", "Wood", 3000, 1800,
            BoardColors{{0.52f, 0.33f, 0.18f, 1.0f},
                        {0.97f, 0.91f, 0.78f, 1.0f},
                        {0.62f, 0.46f, 0.30f, 1.0f}}),
      Offer("ClassicDie", "Classic", 0, 0, DieStyle::Classic),
      Offer("MarbleDie", "Marble", 1200, 700, DieStyle::Marble),
      Offer("GoldDie", "Gold", 4000, 2400, DieStyle::Gold),
      Offer("ClassicTokens", "Classic", 0, 0, TokenStyle::Classic),
      Offer("RingTokens", "Rings", 1800, 1000, TokenStyle::Ring),
      Offer("GemTokens", "Gems", 5000, 3000, TokenStyle::Gem),
  };
  return offers;
}

std::vector<const ShopOffer*> OffersOn(Shelf shelf) {
  std::vector<const ShopOffer*> on;
  for (const ShopOffer& offer : ShopOffers()) {
    // The shelf comes from the position of the look's type in the variant, so the order of those
    // types decides where an offer appears.
    if (offer.shelf() == shelf) on.push_back(&offer);
  }
  return on;
}

void SeedClassicItems() {
  bool changed = false;
  for (const ShopOffer& offer : ShopOffers()) {
    // Tests that the key exists, not its value, so a stored 0 is also left alone and the player's
    // later choice isn't overwritten.
    if (!offer.classic || qv::QVPrefs::HasKey(offer.item->Item_Prefs_Name)) continue;
    qv::QVPrefs::SetInt(offer.item->Item_Prefs_Name, 1);
    qv::QVPrefs::SetInt(offer.item->SelectionKey(), 1);
    changed = true;
  }
  // Writes once after the loop, and not at all when no key was added.
  if (changed) qv::QVPrefs::Save();
}

}  // namespace content::economy
