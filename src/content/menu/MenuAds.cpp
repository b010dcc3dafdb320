#include "content/menu/MenuAds.h"

#include "content/panels/Icons.h"
#include "content/popups/ConsolePanel.h"
#include "content/popups/PopUpCanvas.h"
#include "content/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/ads/BannerAds.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/RewardedAds.h"
#include "game/popups/PopUpSystem.h"
#include "game/popups/StoreNotice.h"
#include "game/services/FeedbackSystem.h"

namespace content::menu {

using engine::GameObject;
using engine::Ref;

namespace {

// Asks for the interstitial that the match count calls for, once the client is initialised
// (it starts after the interstitial component, which initialises in its own start).
class CountedInterstitial : public engine::Component {
 public:
  Ref<game::ads::InterstitialAds> interstitial;
  void Start() override {
    if (auto* ads = interstitial.Get()) ads->LoadInterstitialAdOnMostPlays();
  }
};

// Shows the banner while the start panel is open: the other panels keep their buttons at the
// bottom of the screen, where the strip would cover them.
class BannerOnStartPanel : public engine::Component {
 public:
  Ref<game::ads::BannerAds> banner;
  Ref<GameObject> startPanel;
  void Update(float) override {
    game::ads::BannerAds* ads = banner.Get();
    GameObject* panel = startPanel.Get();
    if (ads == nullptr || panel == nullptr) return;
    const bool wanted = panel->ActiveInHierarchy();
    if (wanted != ads->showBanner) ads->ToggleBanner(wanted);
  }
};

// Where the floating "+250" rises from, in pop-up canvas units above the screen's centre: low
// enough that it fades before it reaches the greeting and the balance in the top bar.
constexpr float kRewardTextHeight = 300.0f;

// A tap on the coin pill plays a rewarded ad; the coins are paid by the reward type and the
// floating text marks the pay-out.
void WatchAdFromPill(GameObject& pill, const Ref<game::ads::RewardedAds>& rewarded,
                     const Ref<game::popups::PopUpSystem>& popUps) {
  auto* face = pill.GetComponent<engine::ui::Image>();
  if (face == nullptr) return;
  face->raycastTarget = true;
  auto& button = pill.AddComponent<engine::ui::Button>();
  button.targetGraphic = face;
  // A green badge with a play sign at the pill's end says that a tap earns coins.
  engine::ui::Image& badge = engine::ui::CreatePanel(pill, "WatchAdBadge", theme::kSuccess, 30.0f);
  badge.raycastTarget = false;
  badge.GetComponent<engine::ui::RectTransform>()->Place({1.0f, 0.5f}, {-10.0f, 0.0f},
                                                         {60.0f, 60.0f});
  engine::ui::Image& play = engine::ui::CreatePanel(badge.gameObject(), "Icon", theme::kText);
  play.sprite = panels::PlayIcon();
  play.raycastTarget = false;
  play.GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {2.0f, 0.0f}, {34.0f, 34.0f});
  // The amount keeps to the room between the coin and the badge.
  if (engine::Transform* amount = pill.transform().Find("Amount")) {
    if (auto* rect = amount->gameObject().GetComponent<engine::ui::RectTransform>()) {
      rect->sizeDelta.x -= 60.0f;
      rect->anchoredPosition.x -= 30.0f;
    }
  }
  button.onClick.AddListener([rewarded, popUps] {
    game::ads::RewardedAds* ads = rewarded.Get();
    if (ads == nullptr) return;
    ads->LoadRewardedAd([popUps] {
      if (auto* system = popUps.Get())
        system->CreateFloatingText(nullptr, "+250", kRewardTextHeight);
    });
  });
}

}  // namespace

void BuildMenuNoticesAndAds(MenuContext& context) {
  engine::World& world = context.root.world();
  game::popups::PopUpSystem& popUps = popups::BuildPopUpSystem(world);
  const Ref<game::popups::PopUpSystem> popUpsRef(popUps);

  GameObject& adsObject = world.CreateGameObject("Ads");
  auto& rewarded = adsObject.AddComponent<game::ads::RewardedAds>();
  rewarded.rewardsType = game::ads::RewardsType::Currency;
  rewarded.moneyManager = Ref<game::economy::CurrencyManager>(context.coins);
  popUps.dollar_RewardedAds = Ref<game::ads::RewardedAds>(rewarded);
  auto& interstitial = adsObject.AddComponent<game::ads::InterstitialAds>();
  adsObject.AddComponent<CountedInterstitial>().interstitial =
      Ref<game::ads::InterstitialAds>(interstitial);
  auto& banner = adsObject.AddComponent<game::ads::BannerAds>();
  auto& bannerFollower = adsObject.AddComponent<BannerOnStartPanel>();
  bannerFollower.banner = Ref<game::ads::BannerAds>(banner);
  bannerFollower.startPanel = context.manager.MainMenu;
  adsObject.AddComponent<game::popups::StoreNotice>();
  // The open feedback menu holds the periodic interstitial back.
  if (auto* feedback = world.FindObjectOfType<game::services::FeedbackSystem>()) {
    feedback->interstitialAds = Ref<game::ads::InterstitialAds>(interstitial);
  }

  if (GameObject* start = context.manager.MainMenu.Get()) {
    if (engine::Transform* pill = start->transform().Find("CoinBalance")) {
      WatchAdFromPill(pill->gameObject(), Ref<game::ads::RewardedAds>(rewarded), popUpsRef);
    }
  }

  const popups::ConsolePanel console = popups::BuildConsolePanel(world);
  if (GameObject* settingsPanel = context.manager.SettingsMenu.Get()) {
    if (engine::Transform* open = settingsPanel->transform().Find("OpenConsole")) {
      const Ref<GameObject> panel(*console.panel);
      open->gameObject().GetComponent<engine::ui::Button>()->onClick.AddListener([panel] {
        if (GameObject* p = panel.Get()) p->SetActive(true);
      });
    }
  }
}

}  // namespace content::menu
