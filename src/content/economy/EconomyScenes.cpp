/*
 * Builds the daily rewards, challenges and prize machine screens in code, and creates the shared
 * clock object. The three builders follow one order: open the screen, create the panel's object
 * switched off, add the panel, fill in its data, pictures and widgets, then switch the object on.
 * That last step must stay last, so that the panel starts with its setup complete. Cards are not
 * built here directly: the builder stores a template function in the panel, which applies it to a
 * card's root object. Positions are given for portrait, with PlaceInLandscape adding the second
 * layout where the two differ.
 */
#include "content/economy/EconomyScenes.h"

#include <cstdlib>
#include <string>

#include "content/economy/ChallengeCardLook.h"
#include "content/economy/DailyCardLook.h"
#include "content/economy/ScreenParts.h"
#include "content/economy/ShopCatalogue.h"
#include "content/panels/Icons.h"
#include "content/panels/OrientationLayout.h"
#include "content/theme/Theme.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RewardedAds.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/TimeZoneManager.h"
#include "game/keys/PreferenceKeys.h"
#include "game/rewards/ChallengeSystem.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/PrizeMachineSystem.h"
#include "qv/save/QVPrefs.h"

namespace content::economy {

using namespace engine::ui;

namespace {

constexpr int kFirstRewardHours = 0;  // the first day is ready on a first run

// Pictures drawn in code: a chest closed or opened, a key available or used.
SpriteRef ChestPicture(bool open) {
  // The name differs by state because the two drawings differ. The lambda captures the flag by
  // value, so it can be drawn long after this call, and it paints in its own colours whatever the
  // tint.
  return Sprite::FromDrawing(
      open ? "OpenChest" : "Chest",
      [open](engine::Painter& painter, const engine::Rect& r, glm::vec4) {
        const glm::vec4 wood =
            open ? glm::vec4(0.36f, 0.24f, 0.14f, 1.0f) : glm::vec4(0.62f, 0.40f, 0.20f, 1.0f);
        painter.FillRoundedRect({r.x, r.y + r.h * 0.2f, r.w, r.h * 0.8f}, r.w * 0.1f, wood);
        // Painted over the body, which starts at 0.2 of the height. In a chest 220 high the closed
        // lid is 74.8 deep and the open one 30.8, so opening shows as a thinner lid.
        painter.FillRoundedRect(
            {r.x, r.y, r.w, r.h * (open ? 0.14f : 0.34f)}, r.w * 0.1f,
            open ? glm::vec4(0.45f, 0.30f, 0.17f, 1.0f) : glm::vec4(0.70f, 0.46f, 0.24f, 1.0f));
        // The band starts at 0.34 of the height, exactly where the closed lid ends.
        painter.FillRect({r.x, r.y + r.h * 0.34f, r.w, r.h * 0.06f}, kGold);
        if (!open)
          painter.FillRoundedRect({r.x + r.w * 0.42f, r.y + r.h * 0.3f, r.w * 0.16f, r.h * 0.2f},
                                  r.w * 0.03f, kGold);
      },
      {260.0f, 260.0f});
}

SpriteRef KeyPicture(glm::vec4 color) {
  return Sprite::FromDrawing(
      "Key",
      [color](engine::Painter& painter, const engine::Rect& r, glm::vec4) {
        // In an 80 by 80 picture the ring has radius 22.4 and its right edge at 48.8; the shaft
        // starts at 44.8, so the two overlap and leave no gap.
        const float ring = r.h * 0.28f;
        painter.FillCircle({r.x + ring + r.w * 0.05f, r.y + r.h * 0.5f}, ring, color);
        painter.FillRect({r.x + ring * 2.0f, r.y + r.h * 0.44f, r.w * 0.5f, r.h * 0.12f}, color);
        painter.FillRect({r.x + r.w * 0.78f, r.y + r.h * 0.5f, r.w * 0.08f, r.h * 0.2f}, color);
      },
      {80.0f, 80.0f});
}

// The screen's rewarded ads, as the panels ask for them: the action runs once an ad completes.
game::rewards::RewardedAd RewardedAdOf(engine::World& world,
                                       game::economy::CurrencyManager& coins) {
  // Each call makes another ads object, so a builder calls this once and its panel shares the
  // result.
  auto& ads = world.CreateGameObject("RewardedAds").AddComponent<game::ads::RewardedAds>();
  ads.moneyManager = coins;
  // The function holds a Ref and tests it at the call: once the ads object is gone, a request does
  // nothing and the action never runs.
  return [ads = engine::Ref<game::ads::RewardedAds>(ads)](std::function<void()> onCompleted) {
    if (ads) ads->LoadRewardedAd(std::move(onCompleted));
  };
}

// In landscape the chests move left and the keys and offers to their right.
constexpr glm::vec2 kChestsInLandscape{-560.0f, 0.0f};
// Added to the portrait position, so the group keeps its spacing: the hint at (0, 1260) moves to
// (620, 500) and the first button at (0, 1480) to (620, 720).
constexpr glm::vec2 kOffersInLandscape{620.0f, -760.0f};

// A new player's machine gives one key at once, so the first chest needs no ad.
void GiveTheFirstPrizeKey() {
  using qv::QVPrefs;
  // The flag records that the gift was considered, not that a key was added. A player who already
  // has keys keeps that count and still gets the flag, so running out later does not bring another
  // free key.
  if (QVPrefs::GetInt(keys::FirstPrizeKeyGiven.text, 0) == 1) return;
  QVPrefs::SetInt(keys::FirstPrizeKeyGiven.text, 1);
  if (QVPrefs::GetInt(keys::Attempts.text, 0) <= 0) QVPrefs::SetInt(keys::Attempts.text, 1);
  QVPrefs::Save();
}

// The line under the chests says what to do: open a chest with a key, or watch an ad for
// more; a chest pressed without a key says so for a few seconds.
class PrizeHint : public engine::Component {
 public:
  static constexpr double kNoticeSeconds = 2.5;
  engine::Ref<game::rewards::PrizeMachineSystem> machine;
  engine::Ref<Text> label;

  // Must run before the machine's handler spends a key. With one key left, a count read afterwards
  // would be 0 and the notice would appear for a chest that did open.
  void ChestPressed() {
    const auto* m = machine.Get();
    if (m != nullptr && m->attempts() <= 0) {
      // A further press restarts the wait: presses at 10.0 and 12.0 seconds keep the notice up
      // until 14.5, not 12.5.
      noticeUntil_ = world().time().realtimeSinceStartup + kNoticeSeconds;
    }
  }

  void Update(float) override {
    const auto* m = machine.Get();
    Text* text = label.Get();
    if (m == nullptr || text == nullptr) return;
    // The notice outranks the other lines while it lasts. After it the order matters too: keys in
    // hand come first, then sections left without a key, and what remains is the finished machine.
    const bool notice = world().time().realtimeSinceStartup < noticeUntil_;
    text->color = notice ? theme::kDanger : theme::kMutedText;
    if (notice) {
      text->text = "You need a key to open a chest";
    } else if (m->attempts() > 0) {
      text->text = "Tap a chest to open it with a key";
    } else if (m->totalSections > 0) {
      text->text = "No keys left: watch an ad for 3 more";
    } else {
      text->text = "Every chest is open";
    }
  }

 private:
  double noticeUntil_ = 0.0;
};

}  // namespace

void AddTrustedClock(engine::World& world) {
  // One clock serves the whole game: when an instance already exists the call changes nothing, so
  // a scene can ask for it without checking first.
  if (game::economy::TimeZoneManager::instance.Get()) return;
  engine::GameObject& object = world.CreateGameObject("TrustedClock");
  // Kept off while the address is set, so the clock does not start with its default one when the
  // environment names another. With the variable unset, the component's own address stays.
  object.SetActive(false);
  auto& clock = object.AddComponent<game::economy::TimeZoneManager>();
  if (const char* url = std::getenv("LUDO_TIME_URL")) clock.url = url;
  object.SetActive(true);
}

game::rewards::TimeSpan FirstDailyRewardWait() {
  // Shares its constant with the first entry of the panel's starting list in
  // BuildDailyRewardsScene, so the two waits stay equal when it changes.
  return game::rewards::TimeSpan::FromHms(kFirstRewardHours, 0, 0);
}

void BuildDailyRewardsScene(engine::World& world, bool debug) {
  Screen screen = OpenScreen(world, "Daily Rewards");
  engine::GameObject& object = world.CreateGameObject("DailyRewardSystem");
  object.SetActive(false);
  auto& panel = object.AddComponent<game::rewards::DailyRewardSystem>();
  // Four groups of three days; the amounts rise along the ladder.
  for (int group = 0; group < 4; ++group) {
    game::rewards::RewardReplacer rewards;
    for (int day = 0; day < 3; ++day) {
      // Days are numbered from 1 across the groups: group 2, day 1 gives 2 * 3 + 1 + 1 = 8.
      const int number = group * 3 + day + 1;
      game::rewards::Rewards reward;
      reward.RewardID = "Day " + std::to_string(number);
      reward.hour = 24;
      // The last day of a group carries a bonus of 500: day 3 pays 1250, day 4 goes back to 1000,
      // and day 12 pays 3500.
      reward.PriceAmount = 250 * number + (day == 2 ? 500 : 0);
      reward.currency = *screen.coins;
      rewards.rewards.push_back(reward);
    }
    // Stores a copy, so later changes have to go through panel.rewardReplacer, as the icon loop
    // below does.
    panel.rewardReplacer.push_back(rewards);
  }
  // The list a first run takes its wait from, before a group is chosen.
  panel.rewards.front().hour = kFirstRewardHours;
  // The cards share the container's width, so the container alone sets the layout of each
  // orientation: a tall row in portrait, a wide one in landscape.
  Image& cards = Box(*screen.root, "Cards", {0, 0, 0, 0}, 0, {0.5f, 0.0f}, {0, 420}, {1000, 760});
  panels::PlaceInLandscape(cards.gameObject(), {{0.5f, 0.0f}, {0, 400}, {2100, 820}});
  panel.cardContainer = cards.gameObject();
  // Captures nothing, because the panel keeps it and may call it after this builder has returned.
  panel.cardTemplate = [](engine::GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    const float index = CardIndex(root);
    // Each card takes a third of the container: card 1 spans from 1/3 to 2/3. After the 28 units
    // of gap it is about 305 wide in the portrait container of 1000 and 672 in the landscape one
    // of 2100. The thirds assume three cards, as many as a group has days.
    rect.anchorMin = {index / 3.0f, 0.0f};
    rect.anchorMax = {(index + 1.0f) / 3.0f, 1.0f};
    rect.sizeDelta = {-28.0f, 0.0f};
    Image& rim = root.AddComponent<Image>();
    rim.color = kCard;
    rim.cornerRadius = 44.0f;
    // Has to sit on the same object as the RewardView, since DailyCardLook looks for it there and
    // skips a card without it.
    auto& parts = root.AddComponent<DailyCardParts>();
    parts.rim = rim;
    Image& face = CreatePanel(root, "Face", kCard, 38.0f);
    face.GetComponent<RectTransform>()->Stretch();
    // The face is 14 units smaller than the rim in both directions, which leaves the rim visible
    // as a border that can turn gold.
    face.GetComponent<RectTransform>()->sizeDelta = {-14.0f, -14.0f};
    parts.face = face;
    engine::GameObject& inside = face.gameObject();
    auto& view = root.AddComponent<game::rewards::RewardView>();
    view.dayText = Label(inside, "Day", "", 52, theme::kText, {0.5f, 0.0f}, {0, 44}, {300, 70},
                         true, TextAnchor::MiddleCenter);
    Image& coin = Box(inside, "Coin", glm::vec4(1.0f), 0, {0.5f, 0.0f}, {0, 150}, {180, 180});
    // The picture takes no part in hit testing, so it does not catch a press.
    coin.raycastTarget = false;
    view.rewardIcon = coin;
    parts.coin = coin;
    Image& badge = Box(inside, "Claimed", glm::vec4(1.0f), 0, {0.5f, 0.0f}, {70, 130}, {84, 84});
    badge.sprite = CheckMarkPicture();
    badge.raycastTarget = false;
    parts.badge = badge;
    view.amountText = Label(inside, "Amount", "", 56, kGold, {0.5f, 0.0f}, {0, 360}, {300, 80},
                            true, TextAnchor::MiddleCenter);
    Button& claim =
        SmallButton(inside, "Claim", "Claim", theme::kSuccess, {0.5f, 1.0f}, {0, -44}, {250, 100});
    if (auto* picture = claim.GetComponent<Image>()) {
      picture->color = glm::vec4(1.0f);  // the state's picture shows as drawn
      view.claimButtonImage = *picture;
    }
    view.claimButton = claim;
    // The button's first text is only a start value: DailyCardLook rewrites the label from the
    // reward's state at each update.
    parts.buttonLabel = ButtonLabel(claim);
  };
  panel.claimedIcon = DailyClaimPicture();
  panel.nonClaimedIcon = DailyLockedPicture();
  // By reference, since a loop over copies would leave the panel's rewards without an icon.
  for (auto& group : panel.rewardReplacer) {
    for (auto& reward : group.rewards) reward.RewardIcon = panels::CoinIcon();
  }
  // The starting list is separate from the groups, so it needs its own icon. front() requires that
  // the panel already holds an entry there.
  panel.rewards.front().RewardIcon = panels::CoinIcon();
  Text& caption = Label(*screen.root, "NextReward", "Next reward in", 44, theme::kMutedText,
                        {0.5f, 0.0f}, {0, 1230}, {900, 70}, false, TextAnchor::MiddleCenter);
  panels::PlaceInLandscape(caption.gameObject(), {{0.5f, 0.0f}, {0, 1280}, {900, 70}});
  panel.remainingTimeText = Label(*screen.root, "Remaining", "", 72, theme::kText, {0.5f, 0.0f},
                                  {0, 1300}, {900, 110}, true, TextAnchor::MiddleCenter);
  panels::PlaceInLandscape(panel.remainingTimeText->gameObject(),
                           {{0.5f, 0.0f}, {0, 1350}, {900, 110}});
  auto& look = object.AddComponent<DailyCardLook>();
  // The look reads the rewards through this reference; without it, Update returns at once and the
  // cards stay as the template made them.
  look.panel = panel;
  look.countdownCaption = caption;
  panel.debug = debug;
  // Outside debug the two time buttons are never created and the panel's fields for them are left
  // as they were.
  if (debug) {
    panel.AdvanceADayButton = SmallButton(*screen.root, "AdvanceADay", "+1 day", theme::kNeutral,
                                          {0.5f, 0.0f}, {-170, 1460}, {300, 100});
    panel.AdvanceAHourButton = SmallButton(*screen.root, "AdvanceAHour", "+1 hour", theme::kNeutral,
                                           {0.5f, 0.0f}, {170, 1460}, {300, 100});
  }
  object.SetActive(true);
}

void BuildChallengesScene(engine::World& world) {
  Screen screen = OpenScreen(world, "Challenges");
  engine::GameObject& object = world.CreateGameObject("ChallengeSystem");
  object.SetActive(false);
  auto& panel = object.AddComponent<game::rewards::ChallengeSystem>();
  panel.rewardedAds = RewardedAdOf(world, *screen.coins);
  using game::rewards::ChallengeType;
  // The goal is written twice in a row, in the message and in the number after it, so change both
  // together: "Play 5 matches" goes with 5. Going by the messages, Score counts wins and
  // ReachingDistance counts matches with all four tokens home.
  panel.challengeProperties = {
      {false, false, "Play your first match", 1, ChallengeType::PlayedGame, "ChallengePlay1"},
      {false, false, "Win a match", 1, ChallengeType::Score, "ChallengeWin1"},
      {false, false, "Bring all four tokens home", 1, ChallengeType::ReachingDistance,
       "ChallengeHome1"},
      {false, false, "Play 5 matches", 5, ChallengeType::PlayedGame, "ChallengePlay5"},
      {false, false, "Win 3 matches", 3, ChallengeType::Score, "ChallengeWin3"},
      {false, false, "Bring every token home 3 times", 3, ChallengeType::ReachingDistance,
       "ChallengeHome3"},
      {false, false, "Play 20 matches", 20, ChallengeType::PlayedGame, "ChallengePlay20"},
  };
  // A column of cards in portrait, a row of them in landscape.
  Image& cards = Box(*screen.root, "Cards", {0, 0, 0, 0}, 0, {0.5f, 0.0f}, {0, 400}, {960, 900});
  panels::PlaceInLandscape(cards.gameObject(), {{0.5f, 0.0f}, {0, 420}, {3000, 300}});
  panel.cardContainer = cards.gameObject();
  panel.cardTemplate = [](engine::GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    const float index = CardIndex(root);
    // Both layouts are sized for three cards. In portrait they start at 0, 300 and 600, with gaps
    // of 30, and end at 870 in a container of 900. In landscape their offsets are -1010, 0 and
    // 1010, so three cards of 960 with gaps of 50 take 2980 of 3000. A fourth would fall outside.
    rect.Place({0.5f, 0.0f}, {0, index * 300.0f}, {960, 270});
    panels::PlaceInLandscape(root, {{0.5f, 0.0f}, {(index - 1.0f) * 1010.0f, 0}, {960, 270}});
    Image& face = root.AddComponent<Image>();
    face.color = kCard;
    face.cornerRadius = 40.0f;
    auto& view = root.AddComponent<game::rewards::ChallengeView>();
    view.challengeText =
        Label(root, "Message", "", 46, theme::kText, {0.0f, 0.0f}, {40, 36}, {540, 80}, true);
    Box(root, "Track", theme::kTrack, 18, {0.0f, 0.0f}, {40, 160}, {540, 40});
    // Has the same place and size as the track and is made after it, so the filled part covers the
    // track and the rest of the track shows how much is left.
    Image& bar = Box(root, "Bar", theme::kSuccess, 0, {0.0f, 0.0f}, {40, 160}, {540, 40});
    bar.type = Image::Type::Filled;
    view.sliderImage = bar;
    Button& claim =
        SmallButton(root, "Claim", "Claim", theme::kPrimary, {1.0f, 0.5f}, {-36, 0}, {330, 100});
    view.claimButton = claim;
    // Replaces the button's primary colour with white, since that colour would otherwise be
    // multiplied into the green or amber picture, and hands the button's image to the view.
    DressClaimButton(view, claim);
  };
  panel._normalClaimButton = ClaimButtonPicture();
  panel._claimAdsButton = WatchAdButtonPicture();
  // Added after the panel because its Awake collects the labels from the panel's views; before the
  // cards exist it would find none.
  object.AddComponent<ChallengeButtonLabels>().panel = panel;
  object.SetActive(true);
}

void BuildPrizeMachineScene(engine::World& world) {
  // Comes before the check of the key count near the end, so a new player is seen there as having
  // one key.
  GiveTheFirstPrizeKey();
  Screen screen = OpenScreen(world, "Prize Machine");
  engine::GameObject& object = world.CreateGameObject("PrizeMachineSystem");
  object.SetActive(false);
  auto& panel = object.AddComponent<game::rewards::PrizeMachineSystem>();
  panel.rewardedAds = RewardedAdOf(world, *screen.coins);
  Text& hintLabel = Label(*screen.root, "PrizeHint", "", 44, theme::kMutedText, {0.5f, 0.0f},
                          {0, 1260}, {960, 80}, true, TextAnchor::MiddleCenter);
  panels::PlaceInLandscape(hintLabel.gameObject(),
                           {{0.5f, 0.0f}, glm::vec2(0, 1260) + kOffersInLandscape, {960, 80}});
  auto& hint = object.AddComponent<PrizeHint>();
  hint.label = hintLabel;
  for (int i = 0; i < 9; ++i) {
    // Columns are centred on 0 and rows go down from 420, both 300 apart: chest 5 is in column 2,
    // row 1, at (300, 720), and in landscape at (-260, 720). The row relies on i / 3 being an
    // integer division before the cast.
    const glm::vec2 at{static_cast<float>(i % 3 - 1) * 300.0f,
                       420.0f + static_cast<float>(i / 3) * 300.0f};
    RectTransform& rect = CreateRect(*screen.root, "Chest");
    rect.Place({0.5f, 0.0f}, at, {240, 220});
    panels::PlaceInLandscape(rect.gameObject(),
                             {{0.5f, 0.0f}, at + kChestsInLandscape, {240, 220}});
    Image& picture = rect.gameObject().AddComponent<Image>();
    picture.cacheDrawing = true;  // the chest pictures are still drawings
    Button& chest = rect.gameObject().AddComponent<Button>();
    chest.targetGraphic = &picture;
    // Heard before the machine's own handler: a press without a key says what to do.
    chest.onClick.AddListener([hint = engine::Ref<PrizeHint>(hint)] {
      if (hint) hint->ChestPressed();
    });
    Image& loot = Box(rect.gameObject(), "Loot", kGold, 50, {0.5f, 0.5f}, {0, 30}, {100, 100});
    // The loot lies over the middle of the chest, so it must let presses through to the button
    // beneath.
    loot.raycastTarget = false;
    loot.cacheDrawing = true;
    // The values are matched to the chest's fields by position, so a change in the order of those
    // fields has to be followed here.
    panel.Chests.push_back({chest, picture, loot, {}, false});
  }
  game::rewards::Prizes coins;
  coins.ID = "Coins";
  coins.currency = *screen.coins;
  coins.currencyPrizeAmount = {100, 150, 250, 400, 750};
  panel.prizes = {coins};
  panel.chestBGIcon = ChestPicture(false);
  panel.emptyChestBGIcon = ChestPicture(true);
  panel.goldenKey = KeyPicture(kGold);
  panel.greyKey = KeyPicture(theme::kNeutral);
  // Special prizes unlock the first item for sale on each shelf of the shop.
  for (Shelf shelf : kShelves) {
    // Takes at most one prize from a shelf: classic offers are passed over and the break ends the
    // search at the first other one. A shelf with nothing but classics adds no prize.
    for (const ShopOffer* offer : OffersOn(shelf)) {
      if (offer->classic) continue;
      game::rewards::Prizes prize;
      prize.ID = offer->item->Item_Title;
      prize.prizeIcon = offer->item->ItemIcon;
      // The prize carries the item's own preference name, which is what ties winning it to that
      // item in the shop.
      prize.prizePrefs = offer->item->Item_Prefs_Name;
      panel.specialPrizes.push_back(prize);
      break;
    }
  }
  for (int i = 0; i < 3; ++i) {
    // The three keys stand at x -110, 0 and 110, in the row between the hint and the buttons.
    const glm::vec2 at{static_cast<float>(i - 1) * 110.0f, 1360};
    Image& key = Box(*screen.root, "Key", glm::vec4(1.0f), 0, {0.5f, 0.0f}, at, {80, 80});
    key.cacheDrawing = true;
    panels::PlaceInLandscape(key.gameObject(), {{0.5f, 0.0f}, at + kOffersInLandscape, {80, 80}});
    panel.keys.emplace_back(key);
  }
  Button& more = SmallButton(*screen.root, "AddMoreAttempts", "3 more keys", theme::kSuccess,
                             {0.5f, 0.0f}, {0, 1480}, {560, 110});
  panels::PlaceInLandscape(more.gameObject(),
                           {{0.5f, 0.0f}, glm::vec2(0, 1480) + kOffersInLandscape, {560, 110}});
  panel.addMoreAttemptsButton = more.gameObject();
  // Holds a Ref rather than the panel itself, so a press after the machine is gone does nothing.
  more.onClick.AddListener([machine = engine::Ref<game::rewards::PrizeMachineSystem>(panel)] {
    if (machine) machine->AddMoreAttempts();
  });
  Button& noThanks = SmallButton(*screen.root, "NoThanks", "No thanks", theme::kNeutral,
                                 {0.5f, 0.0f}, {0, 1620}, {560, 110});
  panels::PlaceInLandscape(noThanks.gameObject(),
                           {{0.5f, 0.0f}, glm::vec2(0, 1620) + kOffersInLandscape, {560, 110}});
  // Until this is set the hint's Update and ChestPressed do nothing, so it has to be in place
  // before the object is switched on.
  hint.machine = panel;
  // The offers wait until the keys run out.
  if (qv::QVPrefs::GetInt(keys::Attempts.text, 0) > 0) {
    // The buttons are hidden but stay known to the panel through its two fields. With no keys
    // stored they are left visible from the start, so the player can get more at once.
    more.gameObject().SetActive(false);
    noThanks.gameObject().SetActive(false);
  }
  panel.noThanksButton = noThanks.gameObject();
  // Comes after the chests, prizes, keys and buttons are in the panel, so that it starts with the
  // full set.
  object.SetActive(true);
}

}  // namespace content::economy
