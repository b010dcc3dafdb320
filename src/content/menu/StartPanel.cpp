/*
 * Builds the menu's start panel once, from top to bottom: the player bar, a hero block with the
 * title and the economy's round buttons, and a column of cards that lead to the other panels. The
 * builders only create and wire objects. What happens later runs in tap listeners, which call the
 * menu manager, request a scene or show a panel, and in small components that keep references to
 * the labels and images they fill. Listeners hold engine references and test them on each tap, so
 * a target that is gone makes the tap do nothing. The unfinished match and the online panel are
 * looked up before the cards are sized, because both change how many cards must fit.
 */
#include <array>
#include <string>

#include "content/economy/EconomyScenes.h"
#include "content/look/SeatName.h"
#include "content/match/ContinueMatch.h"
#include "content/match/MatchScene.h"
#include "content/menu/CoinText.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/NewRewardBadge.h"
#include "content/panels/OrientationLayout.h"
#include "content/theme/Theme.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"
#include "game/economy/PlayerProgress.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/LevelManager.h"
#include "game/menu/Property_AvatarHolder.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

using namespace engine::ui;
using engine::i18n::N_;
using game::menu::MainMenuManager;

// The corner radius of 56 is half the height of 112, which makes the ends round, so the two change
// together. The caller may resize the result, as TopBar does, because the texts inside follow the
// pill's width.
engine::GameObject& CoinPill(MenuContext& context, engine::GameObject& parent, const char* name) {
  RectTransform& pill = CreateRect(parent, name);
  pill.sizeDelta = {360.0f, 112.0f};
  Image& face = pill.gameObject().AddComponent<Image>();
  face.color = colors::kPill;
  face.cornerRadius = 56.0f;
  face.raycastTarget = false;
  Picture(pill.gameObject(), "Coin", art::CoinIcon())
      .GetComponent<RectTransform>()
      ->Place({0.0f, 0.5f}, {10.0f, 0.0f}, {92.0f, 92.0f});
  Text& amount =
      CreateLabel(pill.gameObject(), "Amount", "", 52.0f, colors::kGold, TextAnchor::MiddleCenter);
  amount.bold = true;
  RectTransform& amountRect = *amount.GetComponent<RectTransform>();
  amountRect.Stretch();
  // The offset and the negative size work as a pair to keep the number right of the coin. At 360
  // wide the text is 360 - 112 = 248 wide and starts at 56 + 46 = 102, just where the coin ends
  // (10 + 92), and it stops 10 short of the right edge.
  amountRect.anchoredPosition = {46.0f, 0.0f};
  amountRect.sizeDelta = {-112.0f, 0.0f};
  auto& mirror = pill.gameObject().AddComponent<CoinText>();
  mirror.coins = &context.coins;
  mirror.label = &amount;
  return pill.gameObject();
}

namespace {

// Used both for the pill's real width in TopBar and for the room that the text lines leave free,
// so the two cannot drift apart.
constexpr float kBalanceWidth = 400.0f;

// A line of the top bar from `left` to the coin balance at the bar's right end, so a long
// text shrinks before it runs under the balance.
void BesideTheBalance(RectTransform& line, float left, float top, float height) {
  constexpr float kGap = 24.0f;
  line.anchorMin = {0.0f, 0.0f};
  line.anchorMax = {1.0f, 0.0f};
  line.pivot = {0.0f, 0.0f};
  line.anchoredPosition = {left, top};
  // The anchors span the bar's full width, so the size is a negative amount taken off it. For the
  // greeting, with left = 196, that is -(196 + 400 + 24) = -620, and the line ends 24 before the
  // balance on a bar of any width.
  line.sizeDelta = {-(left + kBalanceWidth + kGap), height};
}

// The experience toward the next level under the level: a thin bar and "120 / 500 XP".
class ExperienceShown : public engine::Component {
 public:
  engine::Ref<Image> fill;
  engine::Ref<Text> label;
  // Reads the stored experience once, so a later change to the preference doesn't reach the bar
  // through this method. A reference that isn't set is skipped, and a player with nothing stored
  // starts at 0.
  void Awake() override {
    const int experience = qv::QVPrefs::GetInt(keys::Experience.text, 0);
    // The remainder drops the levels already completed. With 500 per level, 620 gives 120 and a
    // bar filled to 0.24, while exactly 1000 gives 0 and an empty bar.
    const int into = experience % game::economy::kExperiencePerLevel;
    if (Image* bar = fill.Get()) {
      // Both sides become floats before the division, since an integer division would give 0 for
      // every remainder.
      bar->SetFillAmount(static_cast<float>(into) /
                         static_cast<float>(game::economy::kExperiencePerLevel));
    }
    if (Text* text = label.Get()) {
      // The numbers travel in args instead of being joined into the text, so the pattern stays one
      // fixed string whatever the values are.
      text->text = "{0} / {1} XP";
      text->args = {std::to_string(into), std::to_string(game::economy::kExperiencePerLevel)};
    }
  }
};

void ExperienceRow(engine::GameObject& bar) {
  Image& track = CreatePanel(bar, "ExperienceBar", colors::kPill, 8.0f);
  // The bar and its label share a centre line: 150 + 16 / 2 and 138 + 40 / 2 are both 158. The bar
  // ends at 196 + 180 = 376, which leaves 14 before the label at 390. Move them together.
  track.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {196.0f, 150.0f}, {180.0f, 16.0f});
  track.raycastTarget = false;
  Image& fill = CreatePanel(track.gameObject(), "Fill", colors::kGold, 8.0f);
  fill.GetComponent<RectTransform>()->Stretch();
  // The fill is stretched over the whole track, and its share is shown through the fill amount
  // that ExperienceShown sets, not through its width.
  fill.type = Image::Type::Filled;
  fill.raycastTarget = false;
  Text& label =
      CreateLabel(bar, "ExperienceLabel", "", 30.0f, theme::kMutedText, TextAnchor::MiddleLeft);
  BesideTheBalance(*label.GetComponent<RectTransform>(), 390.0f, 138.0f, 40.0f);
  label.raycastTarget = false;
  auto& shown = bar.AddComponent<ExperienceShown>();
  shown.fill = fill;
  shown.label = label;
}

// The top bar: the player's avatar (a tap opens the avatar panel) and level at the left, the
// coin balance at the right.
void TopBar(MenuContext& context, engine::GameObject& panel) {
  RectTransform& bar = CreateRect(panel, "TopBar");
  bar.anchorMin = {0.0f, 0.0f};
  bar.anchorMax = {1.0f, 0.0f};
  bar.pivot = {0.5f, 0.0f};
  bar.anchoredPosition = {0.0f, 36.0f};
  // The bar stretches with the panel, and -80 leaves a margin of 40 at each side.
  bar.sizeDelta = {-80.0f, 168.0f};
  RectTransform& avatar =
      PlaceRect(bar.gameObject(), "PlayerAvatar", {0.0f, 0.0f}, {0.0f, 0.0f}, {168.0f, 168.0f});
  Image& ring = avatar.gameObject().AddComponent<Image>();
  ring.color = colors::kGold;
  ring.cornerRadius = 84.0f;
  avatar.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
  Button& button = avatar.gameObject().AddComponent<Button>();
  button.targetGraphic = &ring;
  Image& picture = Picture(avatar.gameObject(), "Picture", nullptr);
  // The gold image behind is 168 wide with a radius of 84, a full circle. The picture's 148 leaves
  // 10 of it visible all round as the ring.
  picture.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {148.0f, 148.0f});
  auto& holder = avatar.gameObject().AddComponent<game::menu::Property_AvatarHolder>();
  holder.avatarButton = &button;
  holder.avatarImage = &picture;
  // Adds this holder to the avatar controller's list of main holders, so the context's avatars
  // must exist before the start panel is built.
  context.avatars.mainAvatarHolder.emplace_back(holder);
  const engine::Ref<MainMenuManager> menu = context.menu();
  button.onClick.AddListener([menu] {
    if (MainMenuManager* m = menu.Get()) m->OpenAvatarMenu(false);
  });

  Text& greeting =
      CreateLabel(bar.gameObject(), "Greeting", context.firstVisit ? "Welcome!" : "Welcome back!",
                  46.0f, theme::kText, TextAnchor::LowerLeft);
  greeting.bold = true;
  BesideTheBalance(*greeting.GetComponent<RectTransform>(), 196.0f, 0.0f, 84.0f);
  Text& level = CreateLabel(bar.gameObject(), "LevelLabel", "Level 1", 40.0f, colors::kGold,
                            TextAnchor::UpperLeft);
  BesideTheBalance(*level.GetComponent<RectTransform>(), 196.0f, 88.0f, 50.0f);  // above the XP
  level.gameObject().AddComponent<game::menu::LevelManager>().missionText = &level;
  ExperienceRow(bar.gameObject());

  RectTransform& pill =
      *CoinPill(context, bar.gameObject(), "CoinBalance").GetComponent<RectTransform>();
  // Replaces the 360 that CoinPill set with the width BesideTheBalance reckons with; a wider pill
  // here would cover the ends of the text lines.
  pill.Place({1.0f, 0.5f}, {0.0f, 0.0f}, {kBalanceWidth, 112.0f});
}

// The new-reward badge: a red dot with "!" at the top right of the slot's round button, shown
// while a daily reward can be claimed.
void NewRewardDot(engine::GameObject& cell) {
  Image& dot = CreatePanel(cell, "NewRewardBadge", {0.90f, 0.16f, 0.20f, 1.0f}, 26.0f);
  // The dot is centred 78 right of the cell's middle when its own half width is counted to its
  // outer edge, while the 132 wide button reaches 66, so the dot overhangs the button by 12.
  dot.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {52.0f, 0.0f}, {52.0f, 52.0f});
  dot.raycastTarget = false;
  Text& mark = CreateLabel(dot.gameObject(), "Mark", "!", 38.0f, glm::vec4(1.0f));
  mark.GetComponent<RectTransform>()->Stretch();
  mark.raycastTarget = false;
  // The component sits on the cell and not on the dot, because the cell stays active while the dot
  // is switched off.
  auto& badge = cell.AddComponent<NewRewardBadge>();
  badge.badge = dot.gameObject();
  dot.gameObject().SetActive(false);
}

// The three entries of the economy (daily rewards, challenges, prize machine) in a row of
// round buttons, each opening its screen, and the statistics, which open over the panel.
void EconomySlots(engine::GameObject& parent, engine::GameObject& statistics) {
  RectTransform& row = CreateRect(parent, "EconomyRow");
  row.anchorMin = row.anchorMax = {0.5f, 1.0f};
  row.pivot = {0.5f, 1.0f};
  row.sizeDelta = {960.0f, 200.0f};
  row.anchoredPosition = {0.0f, 0.0f};
  struct Slot {
    const char* name;
    const char* label;
    SpriteRef icon;
    glm::vec4 color;
    int scene;  // kNoScene: the statistics
  };
  constexpr int kNoScene = -1;
  const Slot slots[] = {
      {"DailyRewardsSlot",
       "Daily",
       art::GiftIcon(),
       {0.93f, 0.33f, 0.45f, 1.0f},
       economy::kDailyRewardsSceneIndex},
      {"ChallengesSlot",
       "Challenges",
       art::TrophyIcon(),
       {0.55f, 0.40f, 0.95f, 1.0f},
       economy::kChallengesSceneIndex},
      {"PrizeMachineSlot",
       "Prizes",
       art::WheelIcon(),
       {0.18f, 0.72f, 0.74f, 1.0f},
       economy::kPrizeMachineSceneIndex},
      {"StatisticsSlot", "Stats", art::DiceIcon(), {0.98f, 0.55f, 0.16f, 1.0f}, kNoScene}};
  const engine::Ref<engine::GameObject> statisticsRef = &statistics;
  for (int i = 0; i < 4; ++i) {
    // Four cells of 240 fill the row's 960 exactly, so another slot needs narrower cells as well
    // as a higher loop bound.
    RectTransform& cell = PlaceRect(row.gameObject(), slots[i].name, {0.0f, 0.0f},
                                    {static_cast<float>(i) * 240.0f, 0.0f}, {240.0f, 200.0f});
    Button& button = RoundIconButton(cell.gameObject(), "Button", slots[i].icon, slots[i].color,
                                     132.0f, nullptr);
    button.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {132.0f, 132.0f});
    // The scene number is copied into the listener because the slots array is local and gone by
    // the time of a tap.
    button.onClick.AddListener([scene = slots[i].scene, statisticsRef] {
      if (scene != kNoScene) {
        engine::World::Current().RequestSceneLoad(scene);
      } else if (engine::GameObject* panel = statisticsRef.Get()) {
        // Moved behind its siblings in order, and so drawn over them, before it is shown. The
        // start panel stays active underneath, unlike with the online card.
        panel->transform().SetAsLastSibling();
        panel->SetActive(true);
      }
    });
    Text& label = CreateLabel(cell.gameObject(), "Label", slots[i].label, 36.0f, theme::kMutedText);
    label.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {240.0f, 56.0f});
    if (slots[i].scene == economy::kDailyRewardsSceneIndex) NewRewardDot(cell.gameObject());
  }
}

// "Continue match" over an unfinished match: its variant and its seats' names under it.
void ContinueCard(engine::GameObject& parent, glm::vec2 size,
                  std::shared_ptr<const game::record::ResumableMatch> match) {
  // A reference into the match, valid here because the shared pointer is held. The button's
  // listener keeps its own copy of that pointer, so the match lives as long as the listener does.
  const game::record::RecordConfig& config = match->record.config;
  std::string names;
  int number = 0;
  for (const game::record::RecordSeat& seat : config.seats) {
    if (!names.empty()) names += ", ";
    // Seats are numbered from 1, and the number goes up for every seat, whatever name it shows.
    names += look::ShownSeatName(seat, ++number);
  }
  const std::string variant(game::rules::RuleOf(config.variant).menuName);
  Button& button = CardButton(parent, "ContinueButton", "Continue match", "{0} with {1}",
                              {0.55f, 0.40f, 0.95f, 1.0f}, art::DiceIcon(), size,
                              [match] { content::match::ContinueMatch(match); });
  // Fills the card's "{0} with {1}" line, for example "Classic Ludo with A, B". It finds the text
  // by the child name "Detail", so renaming that child would leave the arguments unset.
  if (engine::Transform* line = button.transform().Find("Detail")) {
    if (Text* detail = line->gameObject().GetComponent<Text>()) detail->args = {variant, names};
  }
}

}  // namespace

void BuildStartPanel(MenuContext& context) {
  RectTransform& panel = CreateRect(context.root, "MainMenu");
  panel.Stretch();
  context.manager.MainMenu = &panel.gameObject();
  TopBar(context, panel.gameObject());
  const engine::Ref<MainMenuManager> menu = context.menu();

  // The title and the economy's row, above the buttons in portrait and beside them in landscape.
  RectTransform& hero = CreateRect(panel.gameObject(), "Hero");
  auto& heroPlace = hero.gameObject().AddComponent<OrientationLayout>();
  // The top bar ends at 36 + 168 = 204, so the block starts 26 below it. Its height of 800 holds
  // the title's 560 and the row's 200, which is pinned to the bottom edge.
  heroPlace.portrait = {{0.5f, 0.0f}, {0.0f, 230.0f}, {1000.0f, 800.0f}};
  heroPlace.landscape = {{0.28f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 900.0f}};
  Picture(hero.gameObject(), "TitleArt", art::TitleArt())
      .GetComponent<RectTransform>()
      ->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {860.0f, 560.0f});
  EconomySlots(hero.gameObject(), BuildStatisticsPanel(context));

  RectTransform& actions = CreateRect(panel.gameObject(), "Actions");
  auto& actionsPlace = actions.gameObject().AddComponent<OrientationLayout>();
  // Clear of the banner strip at the bottom of the screen.
  actionsPlace.portrait = {{0.5f, 1.0f}, {0.0f, -128.0f}, {960.0f, 760.0f}};
  actionsPlace.landscape = {{0.72f, 0.5f}, {0.0f, 60.0f}, {960.0f, 760.0f}};
  engine::GameObject* online = BuildOnlinePanel(context);
  auto& column = actions.gameObject().AddComponent<VerticalLayoutGroup>();
  // An unfinished match to continue takes the first card, and where the platform plays online
  // its card joins the column: the cards close up to make room for each.
  auto unfinished = content::match::FindMatchToContinue();
  struct ColumnFit {
    float spacing, cardHeight, rowHeight;
  };
  constexpr std::array<ColumnFit, 3> kFits{
      {{30.0f, 170.0f, 140.0f}, {22.0f, 138.0f, 114.0f}, {14.0f, 118.0f, 100.0f}}};
  // The index is the number of optional cards, 0 to 2. Every fit stays within the column's 760: 3
  // x 170 + 140 + 3 x 30 = 740, 4 x 138 + 114 + 4 x 22 = 754, and 5 x 118 + 100 + 5 x 14 = 760. A
  // further card needs a fit of its own.
  const ColumnFit& fit = kFits[(unfinished ? 1U : 0U) + (online != nullptr ? 1U : 0U)];
  column.spacing = fit.spacing;
  column.childForceExpandWidth = true;
  const glm::vec2 card{960.0f, fit.cardHeight};
  const float rowHeight = fit.rowHeight;
  // The move empties the pointer, so this must come after the fit has been chosen from it. Cards
  // stand in the order they are created, which puts this one first.
  if (unfinished) ContinueCard(actions.gameObject(), card, std::move(unfinished));
  CardButton(actions.gameObject(), "QuickGameButton", "Play with friends",
             "2 to 4 players on one phone", theme::kSuccess, art::FriendsIcon(), card, [menu] {
               if (MainMenuManager* m = menu.Get()) m->OpenQuickGameMenu(false);
             });
  CardButton(actions.gameObject(), "ComputerButton", "Play with computer", "Take on the computer",
             theme::kPrimary, art::ComputerIcon(), card, [menu] {
               if (MainMenuManager* m = menu.Get()) m->OpenPlayWithComputerMenu(false);
             });
  CardButton(actions.gameObject(), "BlitzButton", "Ludo Blitz", "Against the clock, for coins",
             colors::kBlitz, art::BoltIcon(), card, [menu] {
               if (MainMenuManager* m = menu.Get()) m->OpenBlitZLudoMenu(false);
             });
  if (online != nullptr) {
    const engine::Ref<engine::GameObject> onlinePanel = online;
    const engine::Ref<engine::GameObject> start = &panel.gameObject();
    CardButton(actions.gameObject(), "OnlineButton", "Play online",
               N_("Friends by a room code, or anyone"), {0.55f, 0.40f, 0.95f, 1.0f},
               art::GlobeIcon(), card, [onlinePanel, start] {
                 // The start panel is hidden first and the online panel then takes its place, each
                 // through its own check.
                 if (engine::GameObject* p = start.Get()) p->SetActive(false);
                 if (engine::GameObject* p = onlinePanel.Get()) {
                   p->transform().SetAsLastSibling();
                   p->SetActive(true);
                 }
               });
  }
  RectTransform& row = CreateRect(actions.gameObject(), "MoreRow");
  // The row is a bare rectangle, so it tells the column its height here; the sums behind the fits
  // count on this value.
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = rowHeight;
  auto& rowLayout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  rowLayout.spacing = 30.0f;
  rowLayout.childForceExpandWidth = true;
  rowLayout.childForceExpandHeight = true;
  CardButton(row.gameObject(), "ShopButton", "Shop", "", colors::kCardLight, art::ShopIcon(),
             {465.0f, rowHeight}, [menu] {
               if (MainMenuManager* m = menu.Get()) m->OpenIAPShopMenu(false);
             });
  CardButton(row.gameObject(), "SettingsButton", "Settings", "", colors::kCardLight,
             art::GearIcon(), {465.0f, rowHeight}, [menu] {
               if (MainMenuManager* m = menu.Get()) m->OpenSettingsMenu(false);
             });

  // Under the coin balance, clear of the ad banner at the bottom and of the buttons.
  Text& version = CreateLabel(panel.gameObject(), "VersionLabel", "", 30.0f, theme::kMutedText,
                              TextAnchor::UpperRight);
  // The balance pill is centred in the bar and ends at 176, so this line starts 8 under it, and it
  // ends at 228, just above the portrait hero block at 230.
  version.GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {-48.0f, 184.0f}, {500.0f, 44.0f});
  context.manager.versionText = &version;
}

}  // namespace content::menu
