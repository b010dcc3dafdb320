/*
 * Builds the menu's world in one pass and lets other code open its panels by name. BuildMenuScene
 * makes the camera, the canvas and the controller object, hands the controller's components to the
 * panel builders in a MenuContext, then connects the back key and sets up the music. The order
 * counts: components must exist before the panels that point into them, and siblings added later
 * lie over earlier ones. RegisterMenuScene ties this builder to the menu's scene index.
 * OpenMenuPanel works on a world already built, finding the controller and buttons by type or
 * object name.
 */
#include "content/menu/MenuScene.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "content/economy/EconomyScenes.h"
#include "content/match/CoinDefinition.h"
#include "content/menu/MenuAds.h"
#include "content/menu/MenuBackKey.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/panels/Icons.h"
#include "content/sound/SoundBank.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/Widgets.h"
#include "game/economy/OnStartGift.h"
#include "game/language/GameLanguage.h"
#include "game/menu/AvatarSelectionSystem.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SettingMenu.h"
#include "game/presentation/Motion.h"
#include "game/services/FeedbackSystem.h"
#include "game/services/InAppReviewSystem.h"
#include "game/services/StoreAccess.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

using namespace engine::ui;
using game::menu::MainMenuManager;

namespace {}  // namespace

void BuildMenuScene(engine::World& world, bool debug) {
  // The stored language and motion settings are applied before any object of the scene is made.
  game::language::ApplyStoredLanguage();
  presentation::ApplyStoredMotion();
  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.AddComponent<engine::Camera>().backgroundColor = {0.05f, 0.06f, 0.14f};

  Canvas& canvas = CreateCanvas(world, "MenuCanvas", 0);
  // Nothing is drawn under the menu's canvas, so its still parts are kept as one picture and
  // only what changes is painted each frame.
  canvas.keepStillDrawing = true;
  engine::GameObject& root = canvas.gameObject();
  root.AddComponent<engine::audio::AudioListener>();
  // Arrows, Tab and Enter reach every button with a visible focus.
  root.AddComponent<engine::ui::KeyboardNavigation>();

  // The controller and what panels point into; it wakes first and shows the start panel.
  engine::GameObject& controller = CreateRect(root, "MainMenuManager").gameObject();
  auto& manager = controller.AddComponent<MainMenuManager>();
  auto& coins = controller.AddComponent<game::economy::CurrencyManager>(match::CoinDefinition());
  // A new player's 2000 coins, once per installation; the trusted clock starts with this screen.
  const bool firstVisit = !qv::QVPrefs::HasKey(economy::kStartGiftKey);
  auto& gift = controller.AddComponent<game::economy::OnStartGift>();
  // The same key that firstVisit tests, so the gift and the panels' first-visit flag rest on one
  // stored entry.
  gift.PrefsName = economy::kStartGiftKey;
  coins.onStartGiving = gift;
  economy::AddTrustedClock(world);
  auto& avatars = controller.AddComponent<game::menu::AvatarSelectionSystem>();
  auto& settings = controller.AddComponent<game::menu::SettingMenu>();
  settings.audioMixer = engine::audio::AudioSystem::Current().mixer();
  manager.goldCoin = &coins;

  // Created before the panels so that it lies behind them. It must fill the canvas whatever the
  // screen's shape, so the fixed aspect that Picture sets is turned off again.
  Image& backdrop = Picture(root, "Backdrop", panels::Backdrop());
  backdrop.preserveAspect = false;
  backdrop.GetComponent<RectTransform>()->Stretch();

  // This context ends with the function, while the objects it refers to stay in the world. A
  // callback that a builder leaves on a button must therefore not keep a reference to the context
  // itself.
  MenuContext context{root, manager, coins, avatars, settings, firstVisit, debug};
  BuildStartPanel(context);
  BuildVariantPanel(context);
  BuildSettingsPanel(context);
  BuildShopPanel(context);
  BuildAvatarPanel(context);
  BuildBlitzPanel(context);
  engine::GameObject& names = BuildNamePanel(context);
  BuildQuickGamePanel(context);
  BuildComputerPanel(context);
  // The name panel opens over the set-up panels, and the quit question over everything.
  names.transform().SetAsLastSibling();
  // Built after the name panel has been moved to the end, so it lands above it without being
  // moved.
  engine::GameObject& quit = BuildQuitQuestion(context);
  BuildMenuNoticesAndAds(context);
  BuildStorePanels(context);

  auto& back = controller.AddComponent<MenuBackKey>();
  back.menu = &manager;
  back.quitQuestion = &quit;
  back.namePanel = &names;
  // Looked up once the builders have run. If there is no feedback system the reference stays
  // empty, which MenuBackKey treats as a panel that is not shown.
  if (auto* feedback = root.world().FindObjectOfType<game::services::FeedbackSystem>()) {
    back.feedbackPanel = feedback->FeedbackMenu;
  }

  auto& music = root.AddComponent<engine::audio::AudioSource>();
  music.clip = content::sound::SoundBank::Shared().musicLoop;
  music.outputAudioMixerGroup = engine::audio::MixerGroup::Music;
  music.loop = true;
  music.volume = 0.5f;
}

void RegisterMenuScene(engine::SceneRegistry& scenes, bool debug) {
  // The flag is captured by value because the scene may be built long after this call has
  // returned.
  scenes.Register(kMenuSceneIndex, kMenuSceneName,
                  [debug](engine::World& world) { BuildMenuScene(world, debug); });
}

const std::vector<std::string>& MenuPanelNames() {
  // Each name here has its branch in OpenMenuPanel, so a new panel needs both. A listed name can
  // still fail to open where its panel or service is absent. The list is made on the first call,
  // and the returned reference stays valid afterwards.
  static const std::vector<std::string> names{
      "start", "variant", "quick",    "computer", "blitz",  "names", "avatar", "settings",
      "shop",  "quit",    "feedback", "review",   "update", "stats", "howto",  "online"};
  return names;
}

namespace {

// The first object of that name, shown or not.
engine::GameObject* FindInMenu(engine::World& world, const std::string& name) {
  // If several objects share the name, the first in the world's order wins. The world keeps
  // ownership of the result.
  for (const auto& object : world.Objects()) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

// "1.4.2" -> "1.4.3": the last number one up (a version without one gets ".1").
std::string NextVersion(const std::string& version) {
  // Walks back over the trailing digits, so start marks where the last number begins: for "1.4.2"
  // it stops at 4, keeping "1.4." and raising 2 to 3. The number grows as a whole, so "1.4.9"
  // gives "1.4.10". The cast is needed because isdigit is undefined for negative char values.
  std::size_t end = version.size();
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(version[start - 1])) != 0) --start;
  if (start == end) return version + ".1";
  return version.substr(0, start) + std::to_string(std::stoull(version.substr(start)) + 1);
}

}  // namespace

// Returns false for an unknown name, or when the controller or something the panel depends on is
// not there; true means the request was passed on.
bool OpenMenuPanel(engine::World& world, const std::string& name) {
  auto* manager = world.FindObjectOfType<MainMenuManager>();
  if (manager == nullptr) return false;
  if (name == "start") {
    manager->OpenMainMenu(false);
  } else if (name == "variant") {
    manager->OpenGameModeMenu(false);
  } else if (name == "quick") {
    manager->OpenQuickGameMenu(false);
  } else if (name == "computer") {
    manager->OpenPlayWithComputerMenu(false);
  } else if (name == "blitz") {
    manager->OpenBlitZLudoMenu(false);
  } else if (name == "names") {
    // The name panel is an overlay, so a set-up panel is opened first to lie under it.
    manager->OpenQuickGameMenu(false);
    manager->OpenNameSelectionMenu(true);
  } else if (name == "avatar") {
    manager->OpenAvatarMenu(false);
  } else if (name == "settings") {
    manager->OpenSettingsMenu(false);
  } else if (name == "feedback") {
    auto* feedback = world.FindObjectOfType<game::services::FeedbackSystem>();
    // Checked before settings opens, so a failure leaves the current panel in place.
    if (feedback == nullptr || feedback->FeedbackMenu.Get() == nullptr) return false;
    manager->OpenSettingsMenu(false);
    feedback->FeedbackMenu->SetActive(true);
  } else if (name == "shop") {
    manager->OpenIAPShopMenu(false);
  } else if (name == "quit") {
    auto* back = world.FindObjectOfType<MenuBackKey>();
    if (back == nullptr) return false;
    // Back() asks the quit question just when the start panel is the one shown, so that panel has
    // to come first.
    manager->OpenMainMenu(false);
    back->Back();
  } else if (name == "review") {
    auto* review = world.FindObjectOfType<game::services::InAppReviewSystem>();
    if (review == nullptr) return false;
    review->RequestTheReview();
  } else if (name == "stats") {
    engine::GameObject* stats = FindInMenu(world, "StatisticsSlot");
    if (stats == nullptr) return false;
    manager->OpenMainMenu(false);
    // Presses the real button, so the panel opens the way it does for a player. This relies on the
    // slot having a child named "Button" that carries a Button component.
    stats->transform().Find("Button")->gameObject().GetComponent<Button>()->Press();
  } else if (name == "howto") {
    // Opened before the lookup, unlike the statistics and online branches, so the variant panel
    // stays open even when the help button is not found and the result is false.
    manager->OpenGameModeMenu(false);
    engine::GameObject* help = FindInMenu(world, "Classic LudoHelp");
    if (help == nullptr) return false;
    help->GetComponent<Button>()->Press();
  } else if (name == "online") {
    // Only where the platform plays online.
    engine::GameObject* online = FindInMenu(world, "OnlineButton");
    if (online == nullptr) return false;
    manager->OpenMainMenu(false);
    online->GetComponent<Button>()->Press();
  } else if (name == "update") {
    const auto& show = game::services::Store().presenter.showUpdatePanel;
    // An empty function means that no update panel has been connected to the store presenter.
    if (!show) return false;
    // The panel stands for an update, so it names a version after the installed one.
    store::AppUpdateInfo info;
    info.latestVersion = NextVersion(engine::Application::version());
    // The callback does nothing, since no real update stands behind this panel.
    show(info, [] {});
  } else {
    return false;
  }
  return true;
}

}  // namespace content::menu
