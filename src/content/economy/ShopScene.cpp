/*
 * Builds one shelf's page of the shop: a row of tabs and a column of item cards. BuildShopScene
 * seeds the classic items and creates the menu manager, then opens the screen and adds the tabs
 * and one card per offer on that shelf. BuildCard makes the widgets and hands them to the card's
 * ShopItem, so the price, buy and select texts start empty. Another tab does not swap the cards in
 * place; it requests the load of that shelf's own scene.
 */
#include "content/economy/EconomyScenes.h"
#include "content/economy/ScreenParts.h"
#include "content/theme/Theme.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyManager.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"

namespace content::economy {

using namespace engine::ui;

namespace {

// Shows a card's select button only while there is something to select: the item is owned, or
// still selected after a sale.
class SelectButtonWhileUsable : public engine::Component {
 public:
  // While this or the card's button is unset, Update leaves the button as it is.
  engine::Ref<game::shop::ShopItem> item;
  void Update(float) override {
    game::shop::ShopItem* card = item.Get();
    if (card == nullptr) return;
    if (Button* select = card->shopItemSelectionButton.Get()) {
      // Checked on every update, so a purchase or a sale shows without any event. The isSelected
      // half keeps the button visible for an item that is no longer owned but still selected.
      select->gameObject().SetActive(card->ItemStatus() == game::shop::ShopItemStatus::Buyed ||
                                     card->isSelected);
    }
  }
};

// One tab per shelf under the balance; the open shelf's tab is lit, the others open theirs.
void BuildTabs(engine::GameObject& root, Shelf open) {
  // Tabs are 290 wide and step by 320, which leaves gaps of 30: the first sits at -320, the second
  // at 0, the third at 320.
  float x = -320.0f;
  for (Shelf shelf : kShelves) {
    const bool current = shelf == open;
    Button& tab = SmallButton(root, std::string(ShelfTitle(shelf)) + "Tab", ShelfTitle(shelf),
                              current ? theme::kPrimary : theme::kNeutral, {0.5f, 0.0f}, {x, 390},
                              {290, 100});
    // The open tab gets no listener, so pressing it does not reload the scene. The lambda copies
    // the shelf because it runs long after the loop variable is gone.
    if (!current) {
      tab.onClick.AddListener(
          [shelf] { engine::World::Current().RequestSceneLoad(ShopSceneIndex(shelf)); });
    }
    x += 320.0f;
  }
}

void BuildCard(engine::GameObject& root, const ShopOffer& offer, float y,
               const game::economy::CurrencyManager& coins) {
  engine::GameObject& card =
      Box(root, offer.item->Item_Name + "Card", kCard, 40, {0.5f, 0.0f}, {0, y}, {960, 280})
          .gameObject();
  // The card stays inactive while its parts are added and ShopItem's references are filled in; it
  // is switched on as the last step, once complete.
  card.SetActive(false);
  Image& icon = Box(card, "Icon", glm::vec4(1.0f), 0, {0.0f, 0.5f}, {40, 0}, {200, 200});
  icon.raycastTarget = false;
  icon.cacheDrawing = true;  // the item's picture is a still drawing
  Label(card, "Title", offer.item->Item_Title, 60, theme::kText, {0.0f, 0.0f}, {280, 50}, {330, 80},
        true);
  auto& item = card.AddComponent<game::shop::ShopItem>(offer.item);
  item.currentType = coins.CurrencyName();
  item.shopItemIcon = icon;
  // The name must match the one given to Label above, because the lookup's result is dereferenced
  // at once.
  item.shopItemTitleText = *card.transform().Find("Title")->gameObject().GetComponent<Text>();
  item.shopItemPriceText =
      Label(card, "Price", "", 42, theme::kMutedText, {0.0f, 0.0f}, {280, 150}, {360, 70});
  Button& buy = SmallButton(card, "Buy", "", theme::kSuccess, {1.0f, 0.0f}, {-36, 40}, {290, 96});
  item.shopItemBuyingButton = buy;
  item.shopItemStatusText = ButtonLabel(buy);
  Button& select =
      SmallButton(card, "Select", "", theme::kPrimary, {1.0f, 1.0f}, {-36, -40}, {290, 96});
  item.shopItemSelectionButton = select;
  item.shopItemSelectionStatusText = ButtonLabel(select);
  // Sits on the card and not on the select button, since the button's own object is what it
  // switches off.
  card.AddComponent<SelectButtonWhileUsable>().item = item;
  card.SetActive(true);
}

}  // namespace

void BuildShopScene(engine::World& world, Shelf shelf) {
  SeedClassicItems();
  world.CreateGameObject("ShopMenuManager").AddComponent<game::shop::ShopMenuManager>();
  Screen screen = OpenScreen(world, "Shop");
  BuildTabs(*screen.root, shelf);
  // Cards are 280 high and step by 320, so they stand 40 apart: 530, 850, 1170 and so on.
  float y = 530.0f;
  for (const ShopOffer* offer : OffersOn(shelf)) {
    BuildCard(*screen.root, *offer, y, *screen.coins);
    y += 320.0f;
  }
}

}  // namespace content::economy
