/*
 * Builds the frame shared by the economy's screens, and the small helpers that create a widget and
 * place it in one call. OpenScreen sets up the camera, clock, canvas, backdrop, back button, title
 * and balance pill, then returns the canvas root and the coin account for the caller to fill the
 * screen and run its purchases. From then on the balance text is pulled from the account on every
 * frame, so code that changes the coins has no label to notify.
 */
#include "content/economy/ScreenParts.h"

#include "content/economy/EconomyScenes.h"
#include "content/match/CoinDefinition.h"
#include "content/panels/Icons.h"
#include "content/panels/PanelKit.h"
#include "content/theme/Theme.h"
#include "engine/render/Camera.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/economy/CurrencyManager.h"

namespace content::economy {

using namespace engine::ui;

namespace {

// Shows a coin account's balance in a widget label, refreshed every frame.
class BalanceLabel : public engine::Component {
 public:
  engine::Ref<game::economy::CurrencyManager> coins;
  engine::Ref<Text> label;
  void Update(float) override {
    if (coins && label) label->text = coins->FormattedAmount();
  }
};

}  // namespace

Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
            float size, glm::vec4 color, glm::vec2 anchor, glm::vec2 at, glm::vec2 box, bool bold,
            TextAnchor align) {
  Text& label = CreateLabel(parent, name, text, size, color, align);
  label.bold = bold;
  // Texts take no presses, so a label lying over a button or card does not block it.
  label.raycastTarget = false;
  label.GetComponent<RectTransform>()->Place(anchor, at, box);
  return label;
}

Image& Box(engine::GameObject& parent, const std::string& name, glm::vec4 color, float radius,
           glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Image& box = CreatePanel(parent, name, color, radius);
  box.GetComponent<RectTransform>()->Place(anchor, at, size);
  return box;
}

Button& SmallButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                    glm::vec4 color, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  WidgetStyle style = theme::kWidgets;
  style.accent = color;
  // The style gets the height too, so the button is built at the size that Place sets below.
  style.buttonHeight = size.y;
  style.labelSize = 44.0f;
  Button& button = CreateButton(parent, name, text, style);
  button.GetComponent<RectTransform>()->Place(anchor, at, size);
  return button;
}

// The place of a card just made from a template among the cards of its container.
float CardIndex(engine::GameObject& card) {
  const engine::Transform* container = card.transform().Parent();
  // The new card is already among the children: as the third child it gets 3 - 1 = 2. Call this
  // before adding further siblings, or the index will be too high. Without a parent the place is
  // 0.
  return container != nullptr ? static_cast<float>(container->Children().size() - 1) : 0.0f;
}

Text& ButtonLabel(Button& button) {
  // The button must have a child named "Label" with a Text, as those made by SmallButton do; the
  // lookup is not checked.
  return *button.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
}

Screen OpenScreen(engine::World& world, const std::string& title) {
  engine::GameObject& cam = world.CreateGameObject("Main Camera");
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  cam.AddComponent<engine::Camera>().backgroundColor = glm::vec3(kBackground);
  AddTrustedClock(world);
  Canvas& canvas = CreateCanvas(world, title + "Canvas", 10);
  canvas.keepStillDrawing = true;  // it covers the cleared screen; nothing is drawn under it
  engine::GameObject& root = canvas.gameObject();
  // The menu's look: its backdrop, a round back arrow, the coin picture by the balance.
  Image& backdrop = Box(root, "Background", glm::vec4(1.0f), 0.0f, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The backdrop is the root's first child, so widgets added later are drawn over it.
  backdrop.sprite = panels::Backdrop();
  backdrop.preserveAspect = false;
  backdrop.raycastTarget = false;
  // Replaces the zero size given to Box, so the picture fills the canvas.
  backdrop.GetComponent<RectTransform>()->Stretch();
  constexpr glm::vec2 kBackAt{48, 40};
  constexpr float kBackSize = 128.0f;
  // The radius of 64 is half of kBackSize, which makes the box a circle; change the two together.
  Image& backFace =
      Box(root, "Back", kBackButton, 64.0f, {0.0f, 0.0f}, kBackAt, {kBackSize, kBackSize});
  Button& back = backFace.gameObject().AddComponent<Button>();
  back.targetGraphic = &backFace;
  Image& arrow =
      Box(backFace.gameObject(), "Icon", theme::kText, 0.0f, {0.5f, 0.5f}, {0, 0}, {64, 64});
  arrow.sprite = panels::BackIcon();
  arrow.rightToLeftSprite = panels::ForwardIcon();  // at the right, it points there
  arrow.raycastTarget = false;
  // The world is looked up at the press, so the handler keeps no reference to the one being built.
  back.onClick.AddListener([] {
    panels::PlayClick();
    engine::World::Current().RequestSceneLoad(kMenuSceneIndex);
  });
  PressOnBackKey(root, back, engine::BackKeyHandler::kScreen);
  // The title is centred between the back arrow and the same margin at the right.
  RectTransform& heading = *Label(root, "Title", title, theme::kTitleSize, theme::kText,
                                  {0.5f, 0.0f}, {0, 146}, {0, 110}, true, TextAnchor::MiddleCenter)
                                .GetComponent<RectTransform>();
  // With the anchors spread over the parent's width, sizeDelta.x is added to that width: -2 * (48
  // + 128 + 24) = -400, so a 1080 wide canvas leaves 680 for the title. This must follow Label,
  // whose Place sets the single centre anchor.
  heading.anchorMin.x = 0.0f;
  heading.anchorMax.x = 1.0f;
  heading.sizeDelta.x = -2.0f * (kBackAt.x + kBackSize + 24.0f);
  Image& pill = Box(root, "Balance", kCard, 44.0f, {0.5f, 0.0f}, {0, 270}, {520, 88});
  Image& coin =
      Box(pill.gameObject(), "Coin", glm::vec4(1.0f), 0.0f, {0.0f, 0.5f}, {14, 0}, {76, 76});
  coin.sprite = panels::CoinIcon();
  coin.raycastTarget = false;
  // Starts empty and is filled by BalanceLabel's first Update. It spans 100 to 500 of the pill's
  // 520, right of the coin, which ends at 90.
  Text& amount =
      Label(pill.gameObject(), "Amount", "", 48, kGold, {0.0f, 0.5f}, {100, 0}, {400, 80}, true);
  auto& coins = world.CreateGameObject("Coins").AddComponent<game::economy::CurrencyManager>(
      match::CoinDefinition());
  auto& balance = root.AddComponent<BalanceLabel>();
  balance.coins = coins;
  balance.label = amount;
  // Both are plain pointers that own nothing, valid only while the world keeps these objects.
  return {&root, &coins};
}

}  // namespace content::economy
