/*
 * Creates one BoardLook per shop theme under the board and lists each with its shop item for
 * ShopGameManager. Only the classic theme's object is left active.
 */
#include "content/look/BoardThemes.h"

#include "content/economy/ShopCatalogue.h"
#include "game/shop/ShopGameManager.h"

namespace look {

BoardLook& AddBoardThemes(engine::World& world, engine::GameObject& board) {
  content::economy::SeedClassicItems();
  BoardLook* classic = nullptr;
  engine::GameObject* classicObject = nullptr;
  std::vector<game::shop::ShopItemGameProperty> properties;
  for (const content::economy::BoardTheme& theme : content::economy::BoardThemes()) {
    engine::GameObject& object = world.CreateGameObject(theme.item->Item_Name, &board.transform());
    auto& art = object.AddComponent<BoardLook>();
    art.color = theme.frame;
    art.trackColor = theme.track;
    art.gridLineColor = theme.gridLines;
    if (theme.classic) {
      classic = &art;
      classicObject = &object;
    } else {
      object.SetActive(false);
    }
    properties.push_back({theme.item->Item_Name, theme.item, {object}, {}});
  }
  // Every other theme hides the classic board when it is selected.
  for (auto& property : properties) {
    // Needs a second pass, as themes listed before the classic one are handled before its object
    // exists. The front entry is the theme's own object, so the classic theme never lists itself
    // to be hidden.
    if (classicObject != nullptr && property.ShopObjectToEnable.front().Get() != classicObject) {
      property.ShopObjectToDisable.emplace_back(*classicObject);
    }
  }
  auto& games =
      world.CreateGameObject("ShopGameManager").AddComponent<game::shop::ShopGameManager>();
  games.shopGameProperty = std::move(properties);
  // The catalogue must mark a theme as classic, since the pointer is set only for such a theme.
  return *classic;
}

}  // namespace look
