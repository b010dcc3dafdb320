/*
 * Builds a scene for trying the pop-ups by hand and runs it from the keyboard. The builder makes
 * the labels, the pop-up system, the console and one object for money and ads, then hands Refs to
 * these to two helper components. One helper polls the keys each frame and calls the pop-up
 * system, the ads, the toast or the console. The other copies the ad classes' log lines into the
 * console from its Start until its OnDestroy.
 */
#include "content/popups/PopUpShowcase.h"

#include "content/look/BackdropLook.h"
#include "content/match/CoinDefinition.h"
#include "content/popups/ConsolePanel.h"
#include "content/popups/PopUpCanvas.h"
#include "content/popups/PopUpIcons.h"
#include "content/theme/Theme.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/BannerAds.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/RewardedAds.h"
#include "game/economy/CurrencyManager.h"
#include "game/popups/PopUpSystem.h"
#include "qv/console/QVConsoleLogs.h"
#include "qv/toast/QVToast.h"

namespace content::popups {

using namespace engine::ui;
using engine::GameObject;
using engine::Key;
using engine::Ref;

namespace {

// Opens what each key names; shows the coin balance.
class ShowcaseKeys : public engine::Component {
 public:
  Ref<game::popups::PopUpSystem> popUps;
  Ref<game::ads::InterstitialAds> interstitial;
  Ref<game::ads::RewardedAds> rewarded;
  Ref<game::ads::BannerAds> banner;
  Ref<game::economy::CurrencyManager> money;
  Ref<GameObject> console;
  Ref<Text> balance;

  // The tests are separate ifs and not a chain, so two keys pressed in the same frame both act.
  void Update(float) override {
    using engine::Input;
    game::popups::PopUpSystem* system = popUps.Get();
    // Without a pop-up system nothing below runs, so the ad, toast and console keys and the
    // balance label stop as well.
    if (system == nullptr) return;
    if (Input::GetKeyDown(Key::Q)) {
      system->CreateDialogueBox("Leave the match and lose your stake?", WarningIcon(), nullptr,
                                nullptr);
    }
    if (Input::GetKeyDown(Key::W)) {
      system->CreateWarningDialogueBox("Not enough coins for this stake.", nullptr, nullptr);
    }
    if (Input::GetKeyDown(Key::R)) {
      // The 250 in the sentence and the 250.0f argument are separate values; change both together
      // or the box promises one sum and passes on another.
      system->CreateRewardedDialogueBox("You won 100 coins!\nWatch an ad to get 250 more.",
                                        CoinIcon(), nullptr, 250.0f);
    }
    if (Input::GetKeyDown(Key::F)) system->CreateFloatingText(nullptr, "+250", 200.0f);
    if (Input::GetKeyDown(Key::A) && interstitial) interstitial->LoadInterstitialAd();
    if (Input::GetKeyDown(Key::G) && rewarded) {
      // Coins are paid by the reward type; the floating text marks the pay-out.
      const Ref<game::popups::PopUpSystem> target = popUps;
      // The callback may run long after this frame, so it captures a copy of the Ref and not
      // `this` or `system`, and looks the pop-up system up again when the reward comes.
      rewarded->LoadRewardedAd([target] {
        if (auto* s = target.Get()) s->CreateFloatingText(nullptr, "+250", 200.0f);
      });
    }
    if (Input::GetKeyDown(Key::B) && banner) banner->ToggleBanner();
    if (Input::GetKeyDown(Key::O)) qv::QVToast::MakeToast("Settings saved", true, 18.0f);
    if (Input::GetKeyDown(Key::C) && console) console->SetActive(!console->ActiveSelf());
    if (Text* label = balance.Get(); label && money) {
      // Written anew each frame, so the label follows pay-outs without subscribing to the money
      // manager.
      label->text = "Coins: {0}";
      label->args = {money->FormattedAmount()};
    }
  }
};

// Copies every advertising line into the console while the scene lasts.
class AdsToConsole : public engine::Component {
 public:
  Ref<qv::QVConsoleLogs> console;

  void Start() override {
    // The lambda holds its own copy of the Ref, so the three subscriptions do not depend on this
    // component's fields.
    const Ref<qv::QVConsoleLogs> target = console;
    const auto copy = [target](const std::string& line) {
      if (auto* c = target.Get()) c->Log(line);
    };
    // The events are static members of the ad classes and not part of this scene's ad components,
    // so the subscriptions must be dropped by hand in OnDestroy, each with the id kept here.
    banner_ = game::ads::BannerAds::OnDebugLog.Get().Subscribe(copy);
    interstitial_ = game::ads::InterstitialAds::OnDebugLog.Get().Subscribe(copy);
    rewarded_ = game::ads::RewardedAds::OnDebugLog.Get().Subscribe(copy);
  }
  void OnDestroy() override {
    game::ads::BannerAds::OnDebugLog.Get().Unsubscribe(banner_);
    game::ads::InterstitialAds::OnDebugLog.Get().Unsubscribe(interstitial_);
    game::ads::RewardedAds::OnDebugLog.Get().Unsubscribe(rewarded_);
  }

 private:
  game::ads::DebugEvent::Id banner_ = 0;
  game::ads::DebugEvent::Id interstitial_ = 0;
  game::ads::DebugEvent::Id rewarded_ = 0;
};

}  // namespace

void BuildPopUpShowcaseScene(engine::World& world) {
  GameObject& cam = world.CreateGameObject("Main Camera");
  cam.AddComponent<engine::Camera>().orthographicSize = 8.0f;
  cam.AddComponent<look::BackdropLook>();

  // Order 0 puts these labels beneath the pop-up canvas, whose order is 60.
  Canvas& canvas = CreateCanvas(world, "ShowcaseCanvas", 0);
  Text& title =
      CreateLabel(canvas.gameObject(), "Title", "Pop-ups", theme::kTitleSize, theme::kText);
  title.bold = true;
  // Anchor y 0 is the top of the screen and offsets grow downwards, so the title is set 120 from
  // the top and the balance 250, while the key list has anchor y 1 and -360, measured up from the
  // bottom.
  title.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 120.0f});
  Text& balance =
      CreateLabel(canvas.gameObject(), "Balance", "", theme::kWidgets.labelSize, theme::kMutedText);
  balance.GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 250.0f}, {1000.0f, 80.0f});
  Text& keys =
      CreateLabel(canvas.gameObject(), "Keys",
                  "Q question   W warning   R offer\nF floating text   T loading\n"
                  "A house ad   G watch for 250   B banner\nO toast   C console   K log line",
                  44.0f, theme::kMutedText);
  keys.lineSpacing = 1.3f;
  keys.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -360.0f}, {1000.0f, 320.0f});

  game::popups::PopUpSystem& popUps = BuildPopUpSystem(world);
  GameObject& adsObject = world.CreateGameObject("Ads");
  auto& money =
      adsObject.AddComponent<game::economy::CurrencyManager>(content::match::CoinDefinition());
  auto& interstitial = adsObject.AddComponent<game::ads::InterstitialAds>();
  interstitial.AdShowTime = 0.0f;  // on request only
  auto& rewarded = adsObject.AddComponent<game::ads::RewardedAds>();
  rewarded.rewardsType = game::ads::RewardsType::Currency;
  // The ad pays into the same manager that the balance label reads, so a reward shows up there.
  rewarded.moneyManager = Ref<game::economy::CurrencyManager>(money);
  // The pop-up system gets the very component that the G key uses, so both work with the same
  // reward settings.
  popUps.dollar_RewardedAds = Ref<game::ads::RewardedAds>(rewarded);
  auto& banner = adsObject.AddComponent<game::ads::BannerAds>();
  const ConsolePanel console = BuildConsolePanel(world);

  // Start copies this Ref into its callback, so it has to be set before Start runs; a later change
  // would not reach the subscriptions.
  adsObject.AddComponent<AdsToConsole>().console = Ref<qv::QVConsoleLogs>(*console.console);
  auto& showcase = adsObject.AddComponent<ShowcaseKeys>();
  showcase.popUps = Ref<game::popups::PopUpSystem>(popUps);
  showcase.interstitial = Ref<game::ads::InterstitialAds>(interstitial);
  showcase.rewarded = Ref<game::ads::RewardedAds>(rewarded);
  showcase.banner = Ref<game::ads::BannerAds>(banner);
  showcase.money = Ref<game::economy::CurrencyManager>(money);
  // The panel is what the C key shows and hides; the log component, passed on above, is what
  // receives the lines.
  showcase.console = Ref<GameObject>(*console.panel);
  showcase.balance = Ref<Text>(balance);
}

}  // namespace content::popups
