#include <string>
#include <utility>

#include "content/economy/EconomyScenes.h"
#include "content/economy/ScreenParts.h"
#include "content/panels/OrientationLayout.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/economy/CurrencyManager.h"
#include "game/menu/BettingSystem.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenuManager.h"

namespace content::economy {

using namespace engine::ui;

namespace {

// Keeps a card's buttons to what can be done with its item: "Buy" while it is in the shop (and,
// disabled, on a classic item), "Select" once it is owned (or while a sold item is still
// selected), "Sell" only for an owned item that can be sold, away from "Select". A refused
// purchase says why for a few seconds.
class CardButtons : public engine::Component {
 public:
  static constexpr double kNoticeSeconds = 2.5;

  engine::Ref<game::shop::ShopItem> item;
  engine::Ref<engine::GameObject> sell;
  engine::Ref<Text> notice;

  void ShowNotice(const std::string& text) {
    if (Text* label = notice.Get()) {
      label->text = text;
      label->gameObject().SetActive(true);
    }
    noticeUntil_ = world().time().realtimeSinceStartup + kNoticeSeconds;
  }

  void Update(float) override {
    game::shop::ShopItem* card = item.Get();
    if (card == nullptr) return;
    using game::shop::ShopItemStatus;
    const bool owned = card->ItemStatus() == ShopItemStatus::Buyed;
    const bool sellable = owned && !card->shopItemScriptableObject->CantSell;
    if (Button* select = card->shopItemSelectionButton.Get()) {
      select->gameObject().SetActive(owned || card->isSelected);
    }
    if (Button* buy = card->shopItemBuyingButton.Get()) buy->gameObject().SetActive(!owned);
    if (engine::GameObject* s = sell.Get()) s->SetActive(sellable);
    if (Text* label = notice.Get();
        label != nullptr && world().time().realtimeSinceStartup >= noticeUntil_) {
      label->gameObject().SetActive(false);
    }
  }

 private:
  double noticeUntil_ = 0.0;
};

// "Sell Night for 900?" over the shelf: a sale is asked first. Selling the selected item
// selects the shelf's classic item, so the next match never shows what is no longer owned.
class SellQuestion : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<Text> question;
  engine::Ref<game::shop::ShopItem> classic;

  void Ask(game::shop::ShopItem& card) {
    pending_ = card;
    const auto& item = *card.shopItemScriptableObject;
    if (Text* label = question.Get()) {
      label->text =
          "Sell " + item.Item_Title + " for " +
          game::shop::ShopMenuManager::UpdateAmount(item.SellPrice, "", item.PriceInWords,
                                                    card.amountInWords, item.Item_Currency_Sign) +
          " coins?";
    }
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  }

  void Answer(bool sell) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    game::shop::ShopItem* card = std::exchange(pending_, {}).Get();
    if (!sell || card == nullptr) return;
    const bool wasSelected = card->isSelected;
    card->Sell();
    if (game::shop::ShopItem* fallback = classic.Get(); wasSelected && fallback != nullptr) {
      fallback->Select();
    }
    if (auto* shop = game::shop::ShopMenuManager::instance.Get().Get()) {
      for (const auto& ref : shop->shopItems) {
        if (game::shop::ShopItem* other = ref.Get()) other->UpdateSelection();
      }
    }
  }

 private:
  engine::Ref<game::shop::ShopItem> pending_;
};

SellQuestion& BuildSellQuestion(engine::GameObject& root) {
  const content::panels::Overlay overlay =
      content::panels::BuildOverlay(root, "SellQuestion", "Sell this item?", 860.0f);
  auto& asker = root.AddComponent<SellQuestion>();
  asker.panel = overlay.panel;
  Text& line = CreateLabel(*overlay.card, "Text", "", 44.0f, theme::kMutedText);
  line.gameObject().AddComponent<LayoutElement>().preferredHeight = 80.0f;
  asker.question = line;
  const engine::Ref<SellQuestion> self(asker);
  content::panels::ActionButton(*overlay.card, "SellButton", "Sell", theme::kDanger, nullptr,
                                [self] {
                                  if (self) self->Answer(true);
                                });
  Button& keep = content::panels::ActionButton(*overlay.card, "KeepButton", "Keep it",
                                               theme::kNeutral, nullptr, [self] {
                                                 if (self) self->Answer(false);
                                               });
  PressOnBackKey(*overlay.panel, keep, engine::BackKeyHandler::kPopUp);
  overlay.panel->SetActive(false);
  return asker;
}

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

// A card's texts stand between its picture and the buy or select button at its right end.
constexpr float kCardWidth = 960.0f;
constexpr float kTextLeft = 280.0f;
constexpr glm::vec2 kButton{290.0f, 110.0f};
constexpr float kButtonMargin = 36.0f;
constexpr float kTextWidth = kCardWidth - kTextLeft - kButton.x - kButtonMargin - 24.0f;

game::shop::ShopItem& BuildCard(engine::GameObject& root, const ShopOffer& offer, float index,
                                const game::economy::CurrencyManager& coins, SellQuestion& asker) {
  const float y = 530.0f + index * 320.0f;
  engine::GameObject& card =
      Box(root, offer.item->Item_Name + "Card", kCard, 40, {0.5f, 0.0f}, {0, y}, {kCardWidth, 280})
          .gameObject();
  card.SetActive(false);
  // In landscape the shelf's cards stand side by side.
  panels::PlaceInLandscape(card,
                           {{0.5f, 0.0f}, {(index - 1.0f) * 1010.0f, 530}, {kCardWidth, 280}});
  Image& icon = Box(card, "Icon", glm::vec4(1.0f), 0, {0.0f, 0.5f}, {40, 0}, {200, 200});
  icon.raycastTarget = false;
  icon.cacheDrawing = true;  // the item's picture is a still drawing
  Label(card, "Title", offer.item->Item_Title, 60, theme::kText, {0.0f, 0.0f}, {kTextLeft, 36},
        {kTextWidth, 80}, true);
  auto& item = card.AddComponent<game::shop::ShopItem>(offer.item);
  item.currentType = coins.CurrencyName();
  item.shopItemIcon = icon;
  item.shopItemTitleText = *card.transform().Find("Title")->gameObject().GetComponent<Text>();
  item.shopItemPriceText = Label(card, "Price", "", 42, theme::kMutedText, {0.0f, 0.0f},
                                 {kTextLeft, 118}, {kTextWidth, 60});
  // Buy and Select share the right-hand place (an item is one or the other); Sell sits under
  // the price, apart from Select.
  Button& buy =
      SmallButton(card, "Buy", "", theme::kSuccess, {1.0f, 0.5f}, {-kButtonMargin, 0}, kButton);
  item.shopItemBuyingButton = buy;
  item.shopItemStatusText = ButtonLabel(buy);
  Button& select =
      SmallButton(card, "Select", "", theme::kPrimary, {1.0f, 0.5f}, {-kButtonMargin, 0}, kButton);
  item.shopItemSelectionButton = select;
  item.shopItemSelectionStatusText = ButtonLabel(select);
  Button& sell = SmallButton(card, offer.item->Item_Name + "Sell", "Sell", theme::kNeutral,
                             {0.0f, 0.0f}, {kTextLeft, 188}, {200, 72});
  Text& notice = Label(card, "Notice", "", 38, theme::kDanger, {0.0f, 0.0f}, {kTextLeft, 188},
                       {kTextWidth, 72}, true);
  notice.gameObject().SetActive(false);
  auto& buttons = card.AddComponent<CardButtons>();
  buttons.item = item;
  buttons.sell = sell.gameObject();
  buttons.notice = notice;
  const engine::Ref<game::shop::ShopItem> itemRef(item);
  sell.onClick.AddListener([itemRef, ask = engine::Ref<SellQuestion>(asker)] {
    if (itemRef && ask) ask->Ask(*itemRef);
  });
  // A purchase the balance cannot pay says so on the card.
  buy.onClick.AddListener([itemRef, said = engine::Ref<CardButtons>(buttons)] {
    game::shop::ShopItem* shopItem = itemRef.Get();
    auto* shop = game::shop::ShopMenuManager::instance.Get().Get();
    if (shopItem == nullptr || shop == nullptr || !said) return;
    const auto* wallet = shop->GetCurrency(shopItem->currentType);
    if (shopItem->ItemStatus() == game::shop::ShopItemStatus::InShop && wallet != nullptr &&
        wallet->Amount() < shopItem->shopItemScriptableObject->CostPrice) {
      said->ShowNotice(game::menu::BettingSystem::kTooPoorText);
    }
  });
  card.SetActive(true);
  return item;
}

}  // namespace

void BuildShopScene(engine::World& world, Shelf shelf) {
  SeedClassicItems();
  world.CreateGameObject("ShopMenuManager").AddComponent<game::shop::ShopMenuManager>();
  Screen screen = OpenScreen(world, "Shop");
  BuildTabs(*screen.root, shelf);
  SellQuestion& asker = BuildSellQuestion(*screen.root);
  float index = 0.0f;
  for (const ShopOffer* offer : OffersOn(shelf)) {
    game::shop::ShopItem& item = BuildCard(*screen.root, *offer, index, *screen.coins, asker);
    if (offer->classic) asker.classic = item;
    index += 1.0f;
  }
  // The question opens over the cards.
  if (engine::GameObject* panel = asker.panel.Get()) panel->transform().SetAsLastSibling();
}

}  // namespace content::economy
