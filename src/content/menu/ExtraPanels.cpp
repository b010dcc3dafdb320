/*
 * Builds the menu's secondary panels: player names, avatar choice, settings, shop and the quit
 * question. A builder creates its panel under the context's root, then hands the panel and its
 * widgets to the game components (the menu manager, settings, avatars, name selection), which are
 * given references rather than looking widgets up. Button actions capture a Ref by value and test
 * it when pressed, because the builder's locals are gone by then and the target may be too. Some
 * child names act as keys for later lookups, so they can't be changed freely.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "content/economy/EconomyScenes.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/panels/PanelKit.h"
#include "content/popups/PopUpIcons.h"
#include "content/theme/Theme.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "game/menu/Property_AvatarHolder.h"
#include "game/menu/Property_TokenNameInputField.h"
#include "game/services/NetworkManager.h"
#include "game/services/NetworkUIManager.h"
#include "game/services/ShareSystem.h"
#include "platform/net/NetSession.h"
#include "platform/net/NetSettings.h"

namespace content::menu {

using namespace engine::ui;
using game::match::GotiColor;
using game::menu::MainMenuManager;
using Menu = engine::Ref<MainMenuManager>;

namespace {

// Shared back action of the avatar, settings and shop panels. It does nothing once the manager is
// gone.
void BackToStart(const Menu& menu) {
  if (MainMenuManager* m = menu.Get()) m->OpenMainMenu(false);
}

// One name entry line: the seat's token and its field.
void NameLine(engine::GameObject& line) {
  RectTransform& rt = line.AddComponent<RectTransform>();
  rt.sizeDelta = {0.0f, 140.0f};
  // The enclosing vertical group and its fitter work from this preferred height. Four lines, for
  // example, take 4 * 140 + 3 * 24 = 632 units, before any padding.
  line.AddComponent<LayoutElement>().preferredHeight = 140.0f;
  // The token starts without a sprite; the entry component below gets the image, so the seat's
  // icon can be set through it.
  Image& token = Picture(line, "Token", nullptr);
  token.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  InputField& field = CreateInputField(line, "Field", "Type a name", theme::kWidgets);
  field.characterLimit = 16;
  RectTransform& fieldRect = *field.GetComponent<RectTransform>();
  // The field stretches with the line. Being 152 narrower than its parent and shifted right by
  // half of that, it runs from 152 to the line's right edge, which leaves 32 units after the 120
  // wide token. Change the shift and the width together, or the right edge moves.
  fieldRect.anchorMin = {0.0f, 0.0f};
  fieldRect.anchorMax = {1.0f, 1.0f};
  fieldRect.pivot = {0.5f, 0.5f};
  fieldRect.anchoredPosition = {76.0f, 0.0f};
  fieldRect.sizeDelta = {-152.0f, -12.0f};
  auto& entry = line.AddComponent<game::menu::Property_TokenNameInputField>();
  entry.inputField = &field;
  entry.TokenIconImg = &token;
}

// A settings row: an icon, a label and, at the right, what the row controls, `controlsWidth`
// wide with its margin. The label takes the space left between the icon and the controls, and
// fitting shrinks a long one to it.
RectTransform& SettingsRow(engine::GameObject& parent, const char* name, const char* label,
                           SpriteRef icon, float controlsWidth) {
  // The icon covers 40 to 112 from the left, so a label starting at 140 leaves 28 units after it.
  constexpr float kLabelLeft = 140.0f;
  constexpr float kGap = 20.0f;
  RectTransform& row = CreateRect(parent, name);
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = 112.0f;
  Image& face = row.gameObject().AddComponent<Image>();
  face.color = colors::kCard;
  face.cornerRadius = 36.0f;
  // The card is only a background; taps are meant for the controls placed on it.
  face.raycastTarget = false;
  Picture(row.gameObject(), "Icon", std::move(icon))
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.5f}, {40.0f, 0.0f}, {72.0f, 72.0f});
  Text& text =
      CreateLabel(row.gameObject(), "Label", label, 50.0f, theme::kText, TextAnchor::MiddleLeft);
  RectTransform& box = *text.GetComponent<RectTransform>();
  box.anchorMin = {0.0f, 0.5f};
  box.anchorMax = {1.0f, 0.5f};
  box.pivot = {0.0f, 0.5f};
  box.anchoredPosition = {kLabelLeft, 0.0f};
  // With the anchors at both ends of the row, a negative width means "the row's width less this
  // much". In a 960 wide row with a 210 wide switch area the label gets 960 - (140 + 210 + 20) =
  // 590 units. A `controlsWidth` that is too small lets a long label run under the controls.
  box.sizeDelta = {-(kLabelLeft + controlsWidth + kGap), 100.0f};
  return row;
}

// A settings row whose right end is an on/off switch.
Toggle& SwitchRow(engine::GameObject& list, const char* name, const char* label, SpriteRef icon,
                  const char* switchName, bool on) {
  // The 210 is the switch's 170 plus its 40 margin; it has to follow any change to the placement
  // below.
  RectTransform& row = SettingsRow(list, name, label, std::move(icon), 210.0f);
  Toggle& toggle = CreateToggle(row.gameObject(), switchName, on, theme::kWidgets);
  toggle.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f, 0.0f}, {170.0f, 90.0f});
  return toggle;
}

// A small button at the right of a settings row, `fromRight` pixels in from its edge.
Button& RowButton(engine::GameObject& row, const char* name, const char* label, glm::vec4 color,
                  float fromRight, std::function<void()> action) {
  // `action` may be null: the network row passes none and hands the buttons to a component
  // instead. A row with one such button reserves 280, the button's 240 plus a margin of 40.
  Button& button = panels::ActionButton(row, name, label, color, nullptr, std::move(action));
  button.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-fromRight, 0.0f}, {240.0f, 100.0f});
  return button;
}

// The share component lives on the row itself, so it shares the row's lifetime, and the button
// reaches it through a Ref.
void BuildShareRow(engine::GameObject& list) {
  RectTransform& row = SettingsRow(list, "ShareRow", "Invite a friend", art::GlobeIcon(), 280.0f);
  auto& share = row.gameObject().AddComponent<game::services::ShareSystem>();
  const engine::Ref<game::services::ShareSystem> shareRef = &share;
  RowButton(row.gameObject(), "ShareButton", "Copy", theme::kSuccess, 40.0f, [shareRef] {
    if (auto* s = shareRef.Get()) s->ClickShareButton();
  });
}

// The host and client buttons sit in a group of their own, which they hide once pressed. A
// platform without network play gets no row.
void BuildNetworkRow(engine::GameObject& list) {
  // Leaving here also skips the NetworkManager created further down, so such a platform gets
  // neither the row nor the manager.
  if (!net::NetworkPlayAvailable()) return;
  RectTransform& row = SettingsRow(list, "NetworkRow", "Network", art::GlobeIcon(), 540.0f);
  // The group's right edge meets the row's, so the offsets given to RowButton count from the same
  // edge as in other rows. Host covers 540 to 300 from the right and Join 280 to 40, which is why
  // the row reserves 540 for its controls.
  RectTransform& buttons =
      PlaceRect(row.gameObject(), "NetworkUI", {1.0f, 0.5f}, {-560.0f, -50.0f}, {560.0f, 100.0f});
  // The component sits on the row, outside the group it hides, so hiding the buttons does not
  // deactivate the component as well.
  auto& network = row.gameObject().AddComponent<game::services::NetworkUIManager>();
  network.NetworkUI = &buttons.gameObject();
  network.hostButton =
      &RowButton(buttons.gameObject(), "HostButton", "Host", theme::kSuccess, 300.0f, nullptr);
  network.clientButton =
      &RowButton(buttons.gameObject(), "ClientButton", "Join", colors::kCardLight, 40.0f, nullptr);
  // A manager is created only if none is registered yet, so building the menu again does not add a
  // second one. It is made through the world, not under this row, and is therefore not tied to the
  // panel's hierarchy.
  if (!game::services::NetworkManager::Singleton.Get()) {
    auto& manager = list.world()
                        .CreateGameObject("NetworkManager")
                        .AddComponent<game::services::NetworkManager>();
    // The loader asks for its values by name through this callback. getenv returns null for an
    // unset variable, which becomes an empty optional; a variable set to nothing still counts as
    // present, with an empty string. Constructing a std::string from the null pointer would be
    // undefined behaviour, hence the test.
    manager.settings = net::LoadNetSettings([](const std::string& name) {
                         const char* value = std::getenv(name.c_str());
                         return value ? std::optional<std::string>(value) : std::nullopt;
                       }).settings;
  }
}

// The feedback row opens the feedback menu over the settings panel.
void BuildFeedbackRow(engine::GameObject& list, engine::GameObject& feedbackMenu) {
  RectTransform& row = SettingsRow(list, "FeedbackRow", "Feedback", art::PencilIcon(), 280.0f);
  // The caller must have built the feedback panel already; the Ref lets the press do nothing if
  // the panel has since been destroyed.
  const engine::Ref<engine::GameObject> panel = &feedbackMenu;
  RowButton(row.gameObject(), "OpenFeedback", "Write", theme::kPrimary, 40.0f, [panel] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  });
}

}  // namespace

// Builds the renaming overlay and returns its panel. No name lines are made here: the name
// selection component receives the container, the NameLine function as template and one icon per
// seat colour. The panel's active state stays as BuildOverlay leaves it, while BuildQuitQuestion
// switches its own off.
engine::GameObject& BuildNamePanel(MenuContext& context) {
  Overlay overlay = BuildOverlay(context.root, "NameSelectionMenu", "Player names", 900.0f);
  context.manager.NameSelectionMenu = overlay.panel;
  Text& hint = CreateLabel(*overlay.card, "Hint", "Tap a field to rename a player.", 40.0f,
                           theme::kMutedText);
  hint.gameObject().AddComponent<LayoutElement>().preferredHeight = 60.0f;
  RectTransform& lines = CreateRect(*overlay.card, "Lines");
  auto& column = lines.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 24.0f;
  column.childForceExpandWidth = true;
  // The fitter makes the container as tall as its lines, so the card can place the Done button
  // below them however many there are.
  lines.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  auto& names = overlay.panel->AddComponent<game::menu::NameSelectionSystem>();
  names.TokenNameSelectionContainer = &lines.gameObject();
  names.tokenNameInputFieldTemplate = NameLine;
  names.RedTokenIcon = art::TokenIcon(GotiColor::Red);
  names.BlueTokenIcon = art::TokenIcon(GotiColor::Blue);
  names.YellowTokenIcon = art::TokenIcon(GotiColor::Yellow);
  names.GreenTokenIcon = art::TokenIcon(GotiColor::Green);
  const engine::Ref<engine::GameObject> panel = overlay.panel;
  panels::ActionButton(*overlay.card, "DoneButton", "Done", theme::kSuccess, nullptr, [panel] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  });
  return *overlay.panel;
}

// Builds the avatar panel from top to bottom: the preview ring at 40 to 400, the hint at 440 to
// 510 and the grid from 560 on. The preview and the grid's cells both use Property_AvatarHolder,
// the preview filling in its image and the cells their button.
void BuildAvatarPanel(MenuContext& context) {
  const Menu menu = context.menu();
  PanelParts parts =
      BuildPanel(context.root, "AvatarSelectionMenu", "Your avatar", [menu] { BackToStart(menu); });
  context.manager.AvatarSelectionMenu = parts.panel;
  RectTransform& preview =
      PlaceRect(*parts.body, "Preview", {0.5f, 0.0f}, {-180.0f, 40.0f}, {360.0f, 360.0f});
  Image& ring = preview.gameObject().AddComponent<Image>();
  ring.color = colors::kGold;
  // Half of the 360 side, which turns the square into a disc. The 330 picture on top leaves a gold
  // ring 15 units wide.
  ring.cornerRadius = 180.0f;
  ring.raycastTarget = false;
  preview.gameObject().AddComponent<Shadow>().offset = {0.0f, 10.0f};
  Image& picture = Picture(preview.gameObject(), "Picture", nullptr);
  picture.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 330.0f});
  auto& holder = preview.gameObject().AddComponent<game::menu::Property_AvatarHolder>();
  holder.avatarImage = &picture;
  // Appended rather than assigned, so holders registered by other parts of the menu stay in the
  // list.
  context.avatars.mainAvatarHolder.emplace_back(holder);
  Text& hint = CreateLabel(*parts.body, "Hint", "Pick the face the board will know you by.", 42.0f,
                           theme::kMutedText);
  hint.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 440.0f}, {960.0f, 70.0f});

  RectTransform& grid =
      PlaceRect(*parts.body, "Avatars", {0.5f, 0.0f}, {-450.0f, 560.0f}, {900.0f, 460.0f});
  auto& cells = grid.gameObject().AddComponent<GridLayoutGroup>();
  cells.cellSize = {200.0f, 200.0f};
  cells.spacing = {33.0f, 40.0f};
  cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Four columns need 4 * 200 + 3 * 33 = 899 of the 900 units. The height of 460 takes two rows (2
  // * 200 + 40 = 440), so more than eight avatars would run past the rectangle.
  cells.constraintCount = 4;
  context.avatars.avatarContainer = &grid.gameObject();
  context.avatars.avatarIcon = art::Avatars();
  // Fills one grid cell. The lambda captures nothing, so it can be stored and called after this
  // function has returned.
  context.avatars.avatarButtonTemplate = [](engine::GameObject& cell) {
    cell.AddComponent<RectTransform>();
    Image& face = cell.AddComponent<Image>();
    face.preserveAspect = true;
    face.cacheDrawing = true;
    Button& button = cell.AddComponent<Button>();
    button.targetGraphic = &face;
    // This listener just plays the click. Choosing the avatar is left to whoever uses the button
    // stored in the holder below.
    button.onClick.AddListener([] { panels::PlayClick(); });
    cell.AddComponent<game::menu::Property_AvatarHolder>().avatarButton = &button;
  };
}

// Builds the settings rows and gives their controls to the settings component in the context. The
// on/off values passed to the switches are starting states of the widgets; no saved setting is
// read here.
void BuildSettingsPanel(MenuContext& context) {
  const Menu menu = context.menu();
  PanelParts parts =
      BuildPanel(context.root, "SettingsMenu", "Settings", [menu] { BackToStart(menu); });
  context.manager.SettingsMenu = parts.panel;
  RectTransform& list =
      PlaceRect(*parts.body, "Rows", {0.5f, 0.0f}, {-480.0f, 40.0f}, {960.0f, 1400.0f});
  // Rows appear in the order they are created. With the console and network rows present there are
  // eleven, taking 11 * 112 + 10 * 14 = 1372 of the list's 1400 units; a twelfth would need 1498
  // and a taller list.
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 14.0f;
  column.childForceExpandWidth = true;
  game::menu::SettingMenu& settings = context.settings;

  Toggle& music =
      SwitchRow(list.gameObject(), "MusicRow", "Music", art::NoteIcon(), "MusicToggle", true);
  settings.music = &music;
  Toggle& sfx = SwitchRow(list.gameObject(), "SoundRow", "Sound effects", art::SpeakerIcon(),
                          "SoundToggle", true);
  settings.sfx = &sfx;

  RectTransform& languageRow =
      SettingsRow(list.gameObject(), "LanguageRow", "Language", art::GlobeIcon(), 552.0f);
  // Shared by the two language arrows and the text size button; each lambda keeps its own copy.
  const engine::Ref<game::menu::SettingMenu> settingsRef = &settings;
  Button& previous =
      RoundIconButton(languageRow.gameObject(), "PreviousLanguage", art::ChevronIcon(false),
                      colors::kCardLight, 96.0f, [settingsRef] {
                        if (auto* s = settingsRef.Get()) s->PreviousLanguage();
                      });
  // The name has room for the longest ("Japanese") between the arrows.
  previous.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-456.0f, 0.0f}, {96.0f, 96.0f});
  // In a right-to-left layout the two arrows exchange their chevrons: this one then points right
  // and the next button's points left.
  SetRightToLeftIcon(previous, art::ChevronIcon(true));
  Text& language =
      CreateLabel(languageRow.gameObject(), "LanguageName", "English", 44.0f, theme::kText);
  language.bold = true;
  language.alignment = TextAnchor::MiddleCenter;
  language.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-150.0f, 0.0f}, {290.0f, 90.0f});
  // From here the position names the label's middle instead of its right edge, so both lines must
  // come after Place. At -294 and 290 wide the name spans -439 to -149, between the arrows' inner
  // edges at -456 and -136.
  language.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  language.GetComponent<RectTransform>()->anchoredPosition = {-294.0f, 0.0f};
  Button& next = RoundIconButton(languageRow.gameObject(), "NextLanguage", art::ChevronIcon(true),
                                 colors::kCardLight, 96.0f, [settingsRef] {
                                   if (auto* s = settingsRef.Get()) s->NextLanguage();
                                 });
  next.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f, 0.0f}, {96.0f, 96.0f});
  SetRightToLeftIcon(next, art::ChevronIcon(false));
  settings.languageText = &language;

  Toggle& shapes = SwitchRow(list.gameObject(), "ShapesRow", "Seat shapes", art::DiceIcon(),
                             "ShapesToggle", true);
  settings.seatShapes = &shapes;

  Toggle& contrast = SwitchRow(list.gameObject(), "ContrastRow", "High contrast", art::DiceIcon(),
                               "ContrastToggle", false);
  settings.highContrast = &contrast;

  RectTransform& sizeRow =
      SettingsRow(list.gameObject(), "TextSizeRow", "Text size", art::NoteIcon(), 280.0f);
  Button& size = RowButton(sizeRow.gameObject(), "TextSizeButton", "{0} %", theme::kPrimary, 40.0f,
                           [settingsRef] {
                             if (auto* s = settingsRef.Get()) s->NextTextSize();
                           });
  // RowButton returns the button, not its text, so the text is found by the child name "Label".
  // Without that child the setting keeps no label to write the percentage into.
  if (engine::Transform* label = size.transform().Find("Label")) {
    settings.textSizeLabel = label->gameObject().GetComponent<Text>();
  }
  Toggle& calm = SwitchRow(list.gameObject(), "MotionRow", "Less motion", art::SpeakerIcon(),
                           "MotionToggle", false);
  settings.lessMotion = &calm;

  // The on-screen log console, a debugging control; the menu's notices connect the button to
  // the console panel.
  if (context.debug) {
    RectTransform& consoleRow =
        SettingsRow(list.gameObject(), "ConsoleRow", "Console", popups::ConsoleIcon(), 260.0f);
    // BuildMenuNoticesAndAds finds this button by the name "OpenConsole" to attach its action, so
    // the name must match there and this panel must be built first.
    Button& open = CreateButton(consoleRow.gameObject(), "OpenConsole", "Open", theme::kWidgets);
    open.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f, 0.0f}, {220.0f, 96.0f});
  }

  BuildShareRow(list.gameObject());
  BuildNetworkRow(list.gameObject());
  // The feedback panel is built while the arguments are evaluated, so it exists before the row
  // that opens it.
  BuildFeedbackRow(list.gameObject(), BuildFeedbackPanel(context));
}

// Builds the shop panel: a coin balance above a shelf area with one card per shelf. A card does
// not sell anything itself; a tap requests the scene of its shelf.
void BuildShopPanel(MenuContext& context) {
  const Menu menu = context.menu();
  PanelParts parts = BuildPanel(context.root, "IAPShopMenu", "Shop", [menu] { BackToStart(menu); });
  context.manager.IAPShopMenu = parts.panel;
  // The start panel's pill of the same name becomes a rewarded-ad button. That lookup searches the
  // start panel, so this pill stays a plain display.
  CoinPill(context, *parts.body, "CoinBalance")
      .GetComponent<RectTransform>()
      ->Place({0.5f, 0.0f}, {0.0f, 20.0f}, {360.0f, 112.0f});
  // The shelf the shop's items will fill.
  RectTransform& shelf =
      PlaceRect(*parts.body, "Items", {0.5f, 0.0f}, {-480.0f, 180.0f}, {960.0f, 980.0f});
  Image& face = shelf.gameObject().AddComponent<Image>();
  face.color = colors::kCard;
  face.cornerRadius = 48.0f;
  face.raycastTarget = false;
  Text& line = CreateLabel(shelf.gameObject(), "Line", "New looks for your matches.", 44.0f,
                           theme::kMutedText);
  line.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 60.0f}, {880.0f, 80.0f});
  // One card per shelf, with the picture of its finest item and what it sells.
  RectTransform& cards =
      PlaceRect(shelf.gameObject(), "Shelves", {0.5f, 0.0f}, {-430.0f, 180.0f}, {860.0f, 0.0f});
  // Cards are 220 tall with 36 between them and start 180 down the shelf area. Three end at 180 +
  // 732 = 912, within its 980 units; four would end at 1168.
  auto& column = cards.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 36.0f;
  column.childForceExpandWidth = true;
  for (economy::Shelf each : economy::kShelves) {
    const std::vector<const economy::ShopOffer*> offers = economy::OffersOn(each);
    // The item names go into a list pattern ("{0}, {1}, {2}") each language writes its way.
    std::string pattern;
    std::vector<std::string> titles;
    for (const economy::ShopOffer* offer : offers) {
      // The slot number is the count of titles so far, so it must be written before the title is
      // pushed; slot n then matches argument n. An empty shelf leaves both the pattern and the
      // titles empty.
      pattern += (titles.empty() ? "{" : ", {") + std::to_string(titles.size()) + "}";
      titles.push_back(offer->item->Item_Title);
    }
    // The picture comes from the last offer, so the order OffersOn returns matters. The empty test
    // is needed because back() on an empty vector is undefined. `each` is captured by value, since
    // the loop variable is gone when the card is tapped.
    Button& card = CardButton(
        cards.gameObject(), std::string(economy::ShelfTitle(each)) + "Button",
        economy::ShelfTitle(each), pattern, colors::kCardLight,
        offers.empty() ? nullptr : offers.back()->item->ItemIcon, {860.0f, 220.0f},
        [each] { engine::World::Current().RequestSceneLoad(economy::ShopSceneIndex(each)); });
    // The card was created with the bare pattern; its names arrive here as arguments of the
    // "Detail" text. Moving the titles is fine as nothing reads them afterwards.
    if (engine::Transform* detail = card.transform().Find("Detail")) {
      detail->gameObject().GetComponent<Text>()->args = std::move(titles);
    }
  }
}

// Builds the quit question and returns it hidden, so the caller decides when to show it. Quit goes
// through the menu manager, while Stay merely hides the panel again.
engine::GameObject& BuildQuitQuestion(MenuContext& context) {
  Overlay overlay = BuildOverlay(context.root, "QuitQuestion", "Leave the game?", 820.0f);
  Text& line = CreateLabel(*overlay.card, "Text", "Your coins and settings are saved.", 42.0f,
                           theme::kMutedText);
  line.gameObject().AddComponent<LayoutElement>().preferredHeight = 70.0f;
  const Menu menu = context.menu();
  const engine::Ref<engine::GameObject> panel = overlay.panel;
  panels::ActionButton(*overlay.card, "QuitButton", "Quit", theme::kDanger, nullptr, [menu] {
    if (MainMenuManager* m = menu.Get()) m->QuitGame();
  });
  panels::ActionButton(*overlay.card, "StayButton", "Stay", theme::kPrimary, nullptr, [panel] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  });
  overlay.panel->SetActive(false);
  return *overlay.panel;
}

}  // namespace content::menu
