#include <array>
#include <cmath>
#include <string>

#include "content/match/MatchScene.h"
#include "content/menu/ChoiceHighlight.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/SeatLayout.h"
#include "content/menu/VariantLabel.h"
#include "content/panels/Icons.h"
#include "content/panels/OrientationLayout.h"
#include "content/theme/Theme.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"
#include "game/animation/TransformationScalizer.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/BettingSystem.h"
#include "game/rules/Variant.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

using namespace engine::ui;
using game::menu::MainMenuManager;
using Menu = engine::Ref<MainMenuManager>;

namespace {

// A question mark, for the how-to-play buttons.
SpriteRef HelpIcon() {
  static const SpriteRef sprite = Sprite::FromDrawing(
      "help",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        const float s = std::min(r.w, r.h);
        const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        const float w = s * 0.13f;
        // The hook: an arc over the top, then down to the middle; the dot under it.
        constexpr int kSteps = 10;
        glm::vec2 last = c + glm::vec2(-0.22f, -0.18f) * s;
        for (int i = 1; i <= kSteps; ++i) {
          const float a = 3.5f - 3.3f * static_cast<float>(i) / kSteps;
          const glm::vec2 next =
              c + glm::vec2(std::cos(a) * 0.22f, -0.18f - std::sin(a) * 0.2f) * s;
          p.DrawLine(last, next, w, tint);
          last = next;
        }
        p.DrawLine(last, c + glm::vec2(0.0f, 0.14f) * s, w, tint);
        p.FillCircle(c + glm::vec2(0.0f, 0.32f) * s, w * 0.7f, tint);
      },
      {64.0f, 64.0f});
  return sprite;
}

constexpr int kMatchScene = content::match::kMatchSceneIndex;
constexpr float kSeatAreaTop = 420.0f;
// The computer panel fits its level row between the seat count and the seats.
constexpr float kLevelRowTop = 390.0f;
constexpr float kComputerSeatAreaTop = 530.0f;
constexpr float kStakeStep = 50.0f;  // the stake moves in round steps
constexpr float kHelpRoom = 120.0f;  // the width a variant card keeps for its "?" button

// In landscape the choices stand left of the column's centre and the seats right of it, each
// side as wide as the portrait column's content, and both in the middle of the body's height.
constexpr float kSideOffset = 540.0f;
constexpr float kSideWidth = 960.0f;
constexpr float kLandscapeMiddle = 860.0f;  // half the body's height
constexpr float kSeatsHeight = 830.0f;      // the little board with its chips under it
constexpr float kLandscapeSeatsTop = kLandscapeMiddle - kSeatsHeight * 0.5f;
constexpr glm::vec2 kLandscapeSeatArea{kSideWidth, 860.0f};
// Between the last choice and the buttons under it, in landscape.
constexpr float kLandscapeGap = 60.0f;

// How far the choices move down in landscape so that the block from `top` to `bottom` stands
// in the middle of the body's height.
float LandscapeDrop(float top, float bottom) {
  return kLandscapeMiddle - (bottom - top) * 0.5f - top;
}

// A choice's place in landscape: left of the centre, `top` below the body's top edge.
Placement LeftSide(float top, float height) {
  return {{0.5f, 0.0f}, {-kSideOffset, top}, {kSideWidth, height}};
}

constexpr float kVariantRowTop = 20.0f;
constexpr float kSeatCountTop = 210.0f;

// The back button moves left with the choices, so it stays at their left edge.
void BackButtonInLandscape(const PanelParts& parts) {
  const RectTransform& rect = *parts.backButton->GetComponent<RectTransform>();
  PlaceInLandscape(
      parts.backButton->gameObject(),
      {rect.anchorMin, rect.anchoredPosition - glm::vec2(kSideOffset, 0.0f), rect.sizeDelta});
}

// The seats right of the centre, in the middle of the body's height.
void SeatsInLandscape(RectTransform& seats) {
  PlaceInLandscape(seats.gameObject(),
                   {{0.5f, 0.0f}, {kSideOffset, kLandscapeSeatsTop}, kLandscapeSeatArea});
}

void BackToStart(const Menu& menu) {
  if (MainMenuManager* m = menu.Get()) m->OpenMainMenu(false);
}

// A match without a bet carries no stake from an earlier visit to the Blitz panel.
void StartUnbetMatch(const Menu& menu) {
  qv::QVPrefs::SetInt(keys::BettingAmount.text, 0);
  qv::QVPrefs::Save();
  if (MainMenuManager* m = menu.Get()) m->SceneLoader(kMatchScene);
}

// The row that shows the chosen variant; a tap opens the variant panel.
void VariantRow(engine::GameObject& body, const Menu& menu, float drop) {
  Button& row = CardButton(body, "VariantButton", "Classic Ludo", "Tap to choose another variant",
                           colors::kCardLight, art::DiceIcon(), {960.0f, 160.0f}, [menu] {
                             if (MainMenuManager* m = menu.Get()) m->OpenGameModeMenu(false);
                           });
  row.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kVariantRowTop}, {960.0f, 160.0f});
  PlaceInLandscape(row.gameObject(), LeftSide(kVariantRowTop + drop, 160.0f));
  auto& label = row.gameObject().AddComponent<VariantLabel>();
  label.label = row.transform().Find("Label")->gameObject().GetComponent<Text>();
  Image& chevron = Picture(row.gameObject(), "Chevron", art::ChevronIcon(true), theme::kMutedText);
  chevron.rightToLeftSprite = art::ChevronIcon(false);
  chevron.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-36.0f, 0.0f}, {56.0f, 56.0f});
}

// The seat-count buttons 2, 3 and 4 in a row under the "Players" caption.
std::array<Button*, 3> SeatCountRow(engine::GameObject& body, float drop) {
  RectTransform& row =
      PlaceRect(body, "SeatCount", {0.5f, 0.0f}, {-480.0f, kSeatCountTop}, {960.0f, 160.0f});
  PlaceInLandscape(row.gameObject(), LeftSide(kSeatCountTop + drop, 160.0f));
  Text& caption = CreateLabel(row.gameObject(), "Caption", "Players", 50.0f, theme::kText,
                              TextAnchor::MiddleLeft);
  caption.bold = true;
  caption.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f});
  std::array<Button*, 3> buttons{};
  for (int i = 0; i < 3; ++i) {
    Button& b = CreateButton(row.gameObject(), "Players" + std::to_string(i + 2),
                             std::to_string(i + 2), Style(colors::kCardLight));
    b.GetComponent<RectTransform>()->Place(
        {1.0f, 0.5f}, {-static_cast<float>(2 - i) * 210.0f, 0.0f}, {180.0f, 132.0f});
    buttons[static_cast<std::size_t>(i)] = &b;
  }
  auto& highlight = row.gameObject().AddComponent<ChoiceHighlight>();
  for (Button* b : buttons) highlight.faces.emplace_back(b->GetComponent<Image>());
  highlight.key = keys::PlayerPlaying.text;
  highlight.readerDefault = keys::PlayerPlaying.readerDefault;
  highlight.firstValue = 2;
  highlight.chosen = theme::kPrimary;
  highlight.other = colors::kCardLight;
  return buttons;
}

// The computer's level under the seat count: two pills, Easy and Hard, the stored one lit.
void LevelRow(engine::GameObject& body, const Menu& menu, float drop) {
  RectTransform& row =
      PlaceRect(body, "ComputerLevel", {0.5f, 0.0f}, {-480.0f, kLevelRowTop}, {960.0f, 120.0f});
  PlaceInLandscape(row.gameObject(), LeftSide(kLevelRowTop + drop, 120.0f));
  Text& caption = CreateLabel(row.gameObject(), "Caption", "Computer", 50.0f, theme::kText,
                              TextAnchor::MiddleLeft);
  caption.bold = true;
  caption.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f});
  auto& highlight = row.gameObject().AddComponent<ChoiceHighlight>();
  highlight.key = keys::ComputerLevel.text;
  highlight.readerDefault = keys::ComputerLevel.readerDefault;
  highlight.chosen = theme::kPrimary;
  highlight.other = colors::kCardLight;
  const std::array<const char*, 2> labels{"Easy", "Hard"};
  for (int level = 0; level < 2; ++level) {
    const char* label = labels[static_cast<std::size_t>(level)];
    Button& b = CreateButton(row.gameObject(), label, label, Style(colors::kCardLight));
    b.GetComponent<RectTransform>()->Place(
        {1.0f, 0.5f}, {-static_cast<float>(1 - level) * 315.0f, 0.0f}, {285.0f, 104.0f});
    Image* face = b.GetComponent<Image>();
    face->cornerRadius = 52.0f;
    highlight.faces.emplace_back(face);
    b.onClick.AddListener([menu, level] {
      if (MainMenuManager* m = menu.Get()) m->SetComputerLevel(level);
    });
  }
}

// The names and start buttons at the bottom of a set-up panel; in landscape they stand
// `landscapeTop` below the body's top edge.
Button& BottomButtons(engine::GameObject& body, const Menu& menu, float landscapeTop) {
  RectTransform& row =
      PlaceRect(body, "BottomRow", {0.5f, 1.0f}, {-480.0f, -220.0f}, {960.0f, 170.0f});
  PlaceInLandscape(row.gameObject(), LeftSide(landscapeTop, 170.0f));
  Button& nameButton = CardButton(row.gameObject(), "NamesButton", "Names", "", colors::kCardLight,
                                  art::PencilIcon(), {420.0f, 170.0f}, [menu] {
                                    if (MainMenuManager* m = menu.Get())
                                      m->OpenNameSelectionMenu(true);
                                  });
  nameButton.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {420.0f, 170.0f});
  Button& start =
      CardButton(row.gameObject(), "StartButton", "Start", "", theme::kSuccess, panels::PlayIcon(),
                 {510.0f, 170.0f}, [menu] { StartUnbetMatch(menu); });
  start.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {0.0f, 0.0f}, {510.0f, 170.0f});
  return nameButton;
}

// A set-up panel with the variant row, the seat count, one seat layout per count and the
// bottom buttons. The seat-count buttons and the per-count objects go into the controller.
struct SetupPanel {
  engine::GameObject* panel = nullptr;
  std::array<Button*, 3> countButtons{};
  std::array<engine::GameObject*, 3> countObjects{};
};

SetupPanel BuildSetupPanel(MenuContext& context, const char* name, const char* title,
                           bool computer) {
  const Menu menu = context.menu();
  PanelParts parts = BuildPanel(context.root, name, title, [menu] { BackToStart(menu); });
  SetupPanel out;
  out.panel = parts.panel;
  const float choicesBottom = computer ? kLevelRowTop + 120.0f : kSeatCountTop + 160.0f;
  const float buttonsTop = choicesBottom + kLandscapeGap;
  const float drop = LandscapeDrop(kVariantRowTop, buttonsTop + 170.0f);
  VariantRow(*parts.body, menu, drop);
  out.countButtons = SeatCountRow(*parts.body, drop);
  Button& nameButton = BottomButtons(*parts.body, menu, buttonsTop + drop);
  if (computer) LevelRow(*parts.body, menu, drop);
  const float seatTop = computer ? kComputerSeatAreaTop : kSeatAreaTop;
  RectTransform& seats = CreateRect(*parts.body, "SeatArea");
  seats.Stretch();
  seats.anchoredPosition = {0.0f, seatTop * 0.5f};
  seats.sizeDelta = {0.0f, -seatTop};
  SeatsInLandscape(seats);
  BackButtonInLandscape(parts);
  for (int count = 2; count <= 4; ++count) {
    SeatPlan plan;
    plan.canChangeType = computer;
    for (int s = 0; s < count; ++s) plan.computer.push_back(computer && s > 0);
    const std::string objectName = std::to_string(count) + "Seats";
    game::menu::Property_TokenCollector& layout =
        BuildSeatLayout(seats.gameObject(), objectName.c_str(), plan, &nameButton);
    out.countObjects[static_cast<std::size_t>(count - 2)] = &layout.gameObject();
  }
  return out;
}

}  // namespace

void BuildVariantPanel(MenuContext& context) {
  const Menu menu = context.menu();
  PanelParts parts = BuildPanel(context.root, "GameModeSelectionMenu", "Choose a variant",
                                [menu] { BackToStart(menu); });
  context.manager.GameModeSelectionMenu = parts.panel;
  RectTransform& list =
      PlaceRect(*parts.body, "Variants", {0.5f, 0.0f}, {-480.0f, 40.0f}, {960.0f, 1300.0f});
  auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 36.0f;
  column.childForceExpandWidth = true;
  const std::array<glm::vec4, 4> tints{theme::kSuccess, colors::kBlitz, theme::kDanger,
                                       theme::kPrimary};
  const std::array<SpriteRef, 4> icons{art::DiceIcon(), art::BoltIcon(), art::BackIcon(),
                                       art::TrophyIcon()};
  const auto howToPlay = BuildHowToPlayPanel(context);
  const auto variants = game::rules::Variants();
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const game::rules::VariantRule& rule = variants[i];
    const int mode = static_cast<int>(rule.variant);
    Button& card =
        CardButton(list.gameObject(), std::string(rule.menuName), std::string(rule.menuName),
                   std::string(rule.menuRule), tints[i % tints.size()], icons[i % icons.size()],
                   {960.0f, 250.0f}, [menu, mode] {
                     if (MainMenuManager* m = menu.Get()) m->SetGameMode(mode);
                   });
    // "?" at the card's right opens the variant's page instead of choosing it.
    Button& help = RoundIconButton(card.gameObject(), std::string(rule.menuName) + "Help",
                                   HelpIcon(), colors::kCardLight, 96.0f,
                                   [howToPlay, variant = rule.variant] { howToPlay(variant); });
    help.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-32.0f, 0.0f}, {96.0f, 96.0f});
    // The card's texts end before it.
    for (const char* part : {"Label", "Detail"}) {
      if (engine::Transform* text = card.gameObject().transform().Find(part)) {
        auto* rect = text->gameObject().GetComponent<RectTransform>();
        rect->sizeDelta.x -= kHelpRoom;
        rect->anchoredPosition.x -= kHelpRoom * 0.5f;
      }
    }
  }
}

void BuildQuickGamePanel(MenuContext& context) {
  const SetupPanel setup = BuildSetupPanel(context, "QuickGameMenu", "Play with friends", false);
  MainMenuManager& m = context.manager;
  m.QuickGameMenu = setup.panel;
  m.Player2Button = setup.countButtons[0];
  m.Player3Button = setup.countButtons[1];
  m.Player4Button = setup.countButtons[2];
  m.Player2Selection = setup.countObjects[0];
  m.Player3Selection = setup.countObjects[1];
  m.Player4Selection = setup.countObjects[2];
}

void BuildComputerPanel(MenuContext& context) {
  const SetupPanel setup =
      BuildSetupPanel(context, "PlayWithComputerMenu", "Play with computer", true);
  MainMenuManager& m = context.manager;
  m.PlayWithComputerMenu = setup.panel;
  m.AI_Player2Button = setup.countButtons[0];
  m.AI_Player3Button = setup.countButtons[1];
  m.AI_Player4Button = setup.countButtons[2];
  m.AI_Player2Selection = setup.countObjects[0];
  m.AI_Player3Selection = setup.countObjects[1];
  m.AI_Player4Selection = setup.countObjects[2];
}

void BuildBlitzPanel(MenuContext& context) {
  const Menu menu = context.menu();
  PanelParts parts =
      BuildPanel(context.root, "LudoBlitZMenu", "Ludo Blitz", [menu] { BackToStart(menu); });
  context.manager.LudoBlitZMenu = parts.panel;
  engine::GameObject& body = *parts.body;
  RectTransform& intro = PlaceRect(body, "Intro", {0.5f, 0.0f}, {-480.0f, 10.0f}, {960.0f, 120.0f});
  // In landscape the stake card stands under the line, the two in the middle of the height.
  const float cardTop = 10.0f + 120.0f + kLandscapeGap;
  const float drop = LandscapeDrop(10.0f, cardTop + 600.0f);
  PlaceInLandscape(intro.gameObject(), LeftSide(10.0f + drop, 120.0f));
  Text& line =
      CreateLabel(intro.gameObject(), "Text", "Every seat has a clock. Stake coins and win double!",
                  40.0f, theme::kMutedText);
  line.GetComponent<RectTransform>()->Stretch();
  RectTransform& seats =
      PlaceRect(body, "SeatArea", {0.5f, 0.0f}, {-480.0f, 150.0f}, {960.0f, 860.0f});
  SeatsInLandscape(seats);
  BackButtonInLandscape(parts);
  BuildSeatLayout(seats.gameObject(), "2Seats", SeatPlan{{false, true}, false}, nullptr);

  // The bet card: the stake, the slider and the start button.
  RectTransform& card =
      PlaceRect(body, "BetCard", {0.5f, 1.0f}, {-480.0f, -660.0f}, {960.0f, 600.0f});
  PlaceInLandscape(card.gameObject(), LeftSide(cardTop + drop, 600.0f));
  Image& face = card.gameObject().AddComponent<Image>();
  face.color = colors::kCard;
  face.cornerRadius = 48.0f;
  card.gameObject().AddComponent<Shadow>().offset = {0.0f, 10.0f};
  Picture(card.gameObject(), "Coin", art::CoinIcon())
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.0f}, {48.0f, 36.0f}, {88.0f, 88.0f});
  Text& caption = CreateLabel(card.gameObject(), "Caption", "Your stake", 44.0f, theme::kMutedText,
                              TextAnchor::MiddleLeft);
  caption.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {160.0f, 36.0f}, {400.0f, 88.0f});
  Text& amount = CreateLabel(card.gameObject(), "BetAmount", "", 56.0f, colors::kGold,
                             TextAnchor::MiddleRight);
  amount.bold = true;
  amount.GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {-48.0f, 132.0f}, {864.0f, 80.0f});
  Slider& slider =
      CreateSlider(card.gameObject(), "BetSlider", 250.0f, 250.0f, 250.0f, Style(colors::kGold));
  slider.SetWholeNumbers(true);
  slider.SetStep(kStakeStep);
  slider.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 232.0f}, {860.0f, 96.0f});

  Button& start = CardButton(card.gameObject(), "StartButton", "Start Blitz", "", colors::kBlitz,
                             nullptr, {860.0f, 170.0f}, nullptr);
  start.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -44.0f}, {860.0f, 170.0f});
  Image& icon = Picture(start.gameObject(), "PlayIcon", art::BoltIcon());
  icon.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {52.0f, 0.0f}, {100.0f, 100.0f});
  auto& pulse = icon.gameObject().AddComponent<game::animation::TransformationScalizer>();
  pulse.leapingType = game::animation::LeapingType::Loop;
  pulse.StartingLeap = {1.0f, 1.0f, 1.0f};
  pulse.EndingLeap = {1.22f, 1.22f, 1.0f};
  pulse.LeapSpeed = 0.9f;
  pulse.StartTheLeap();

  auto& bet = card.gameObject().AddComponent<game::menu::BettingSystem>();
  bet.playButton = &start;
  bet.playIcon = &icon;
  bet.currency = &context.coins;
  bet.bettingAmountText = &amount;
  bet.bettingAmountSlider = &slider;
  const engine::Ref<game::menu::BettingSystem> betRef = &bet;
  const engine::Ref<Slider> sliderRef = &slider;
  start.onClick.AddListener([menu, betRef, sliderRef] {
    game::menu::BettingSystem* b = betRef.Get();
    if (b == nullptr) return;
    // The stake is what the label shows, however the slider was last moved.
    if (const Slider* s = sliderRef.Get()) b->ApplyBet(s->value());
    b->SetBetMode();
    if (MainMenuManager* m = menu.Get()) m->SceneLoader(kMatchScene);
  });
}

}  // namespace content::menu
