#include "content/look/MatchLooks.h"

#include "content/look/BackdropLook.h"
#include "content/look/BoardLook.h"
#include "content/look/CaptureCue.h"
#include "content/look/DiceSealCaption.h"
#include "content/look/DiceVerdictCaption.h"
#include "content/look/DieLook.h"
#include "content/look/Effects.h"
#include "content/look/IndicatorLook.h"
#include "content/look/LandscapeLayout.h"
#include "content/look/NameTagLook.h"
#include "content/look/Palette.h"
#include "content/look/PlaceMarkerLook.h"
#include "content/look/PlayerPlates.h"
#include "content/look/ProgressRecorder.h"
#include "content/look/ResultPanelLook.h"
#include "content/look/ResultPresenter.h"
#include "content/look/SeatColors.h"
#include "content/look/SeatMarks.h"
#include "content/look/ShopLooks.h"
#include "content/look/StackCountLook.h"
#include "content/look/TapTheDieHint.h"
#include "content/look/TokenLook.h"
#include "content/match/BoardLayout.h"
#include "content/panels/PausePanel.h"
#include "content/panels/ResultButtons.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/keys/PreferenceKeys.h"
#include "game/match/DicePhysics.h"
#include "game/match/MatchAuthority.h"
#include "game/match/MatchDriver.h"
#include "game/match/MatchSounds.h"
#include "game/match/TimeManager.h"
#include "game/match/WinManager.h"
#include "game/pause/PauseMenu.h"
#include "game/presentation/AudioInstanceManager.h"
#include "game/presentation/CameraHandler.h"
#include "game/presentation/FrameRateManager.h"
#include "game/presentation/Motion.h"
#include "game/presentation/Rotator.h"
#include "game/presentation/TokaviColor.h"
#include "qv/save/QVPrefs.h"

namespace look {

using game::match::GotiColor;

content::match::MatchLooks MatchLooks() {
  content::match::MatchLooks looks;
  looks.token = [](engine::GameObject& root, GotiColor color) {
    if (engine::Transform* mesh = root.transform().Find("Mesh")) {
      auto& token = mesh->gameObject().AddComponent<TokenLook>();
      token.seat = color;
    }
    if (engine::Transform* indicator = root.transform().Find("Indicator")) {
      // The marker of a playable token is in its seat's colour.
      indicator->gameObject().AddComponent<IndicatorLook>().color = SeatColor(color);
      indicator->gameObject().AddComponent<presentation::Rotator>().Speed = 90.0f;
    }
  };
  looks.die = [](engine::GameObject& die) {
    die.AddComponent<DieLook>();
    if (auto* physics = die.GetComponent<game::match::DicePhysics>()) {
      physics->diceRotations = DieLook::FaceRotations();
    }
  };
  looks.placeMarker = [](engine::GameObject& marker, int place) {
    marker.AddComponent<PlaceMarkerLook>().place = place;
  };
  looks.nameTag = [](engine::GameObject& tag) {
    auto& look = tag.AddComponent<NameTagLook>();
    // A seat's name stays over its yard, six squares wide.
    look.widest =
        content::match::GridToWorld(5.6f, 0.0f).x - content::match::GridToWorld(0.0f, 0.0f).x;
    // The scene names each tag after its colour ("RedNameTag").
    for (GotiColor c : game::match::kPlayingColors) {
      if (tag.Name().rfind(std::string(game::match::getGotiNameFromColor(c)), 0) == 0)
        look.seat = c;
    }
  };
  looks.stepEffect = [](GotiColor color) { return StepPuff(SeatColor(color)); };
  looks.finishEffect = [](GotiColor color) { return FinishSparkle(SeatColor(color)); };
  looks.explosion = Explosion();
  looks.confetti = Confetti();
  looks.fireworks = [](engine::GameObject& object) { Fireworks(false)(object); };
  return looks;
}

namespace {

constexpr int kMenuSceneIndex = 0;

// The match names its sounds; each plays once on its own object, so a sound outlives a token
// that explodes.
void PlayMatchSound(game::match::MatchSound sound, glm::vec3 /*at*/) {
  const auto& bank = content::sound::SoundBank::Shared();
  using game::match::MatchSound;
  // There is no default case, so a sound added to the enum stays silent until it gets a case here.
  // The position is ignored, so where the event happened makes no difference to the sound.
  switch (sound) {
    case MatchSound::DiceRoll:
      presentation::AudioInstanceManager::CreateAudioInstance(bank.dieRattle);
      break;
    case MatchSound::Step:
      presentation::AudioInstanceManager::CreateAudioInstance(bank.step);
      break;
    case MatchSound::Checkpoint:
      presentation::AudioInstanceManager::CreateAudioInstance(bank.safePointChime);
      break;
    case MatchSound::Finish:
      presentation::AudioInstanceManager::CreateAudioInstance(bank.finishFanfare);
      break;
    case MatchSound::Explosion:
      presentation::AudioInstanceManager::CreateAudioInstance(bank.explosion);
      break;
  }
}

}  // namespace

namespace {

// The verdict on the dice of a match an online room decided, in the place of "Play again"
// (which such a match does not offer): the right half of the results' bar.
void AddDiceVerdict(const content::panels::ResultButtons& buttons) {
  engine::GameObject* root = buttons.root.Get();
  engine::GameObject* half = buttons.playAgainSide.Get();
  if (root == nullptr || half == nullptr) return;
  engine::ui::Text& label =
      engine::ui::CreateLabel(*half, "DiceVerdict", "", 36.0f, glm::vec4(1.0f));
  label.GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                         {480.0f, 200.0f});
  label.gameObject().SetActive(false);
  root->AddComponent<DiceVerdictCaption>().label = &label;
}

// Labels of the scene that have no look of their own (the Blitz clocks, the coin balance) get
// the name-tag pill; the result panel gets its card; the pause and result buttons are added as
// widgets. The texts inside the result panel are drawn by its card.
void DressLabelsAndPanels(engine::World& world) {
  // The result panel is hidden until the match ends, so it is reached through the results.
  const auto* results = world.FindObjectOfType<game::match::WinManager>();
  engine::GameObject* winMenu = results != nullptr ? results->winMenu.Get() : nullptr;
  std::vector<engine::GameObject*> objects;
  for (const auto& object : world.Objects()) objects.push_back(object.get());
  for (engine::GameObject* object : objects) {
    if (object->GetComponent<engine::TextMesh>() == nullptr) continue;
    if (object->GetComponent<engine::Drawable>() != nullptr) continue;
    bool inPanel = false;
    for (engine::Transform* t = &object->transform(); t != nullptr; t = t->Parent()) {
      inPanel = inPanel || (winMenu != nullptr && &t->gameObject() == winMenu);
    }
    if (!inPanel) object->AddComponent<NameTagLook>().coin = object->Name() == "CoinLabel";
  }
  for (const auto& object : world.Objects()) {
    const auto* clock = object->GetComponent<game::match::TimeManager>();
    if (clock == nullptr || !clock->timerText) continue;
    if (auto* tag = clock->timerText->GetComponent<NameTagLook>()) {
      tag->onlyWithTokensOf = clock->managerOf;
    }
  }
  auto* pauseMenu = world.FindObjectOfType<game::pause::PauseMenu>();
  // The scene is built before its components wake, so the match configuration says whether
  // this is a Blitz match and what it stakes.
  std::optional<int> blitzStake;
  if (qv::QVPrefs::GetInt(keys::BettedGameplay.text, 0) == 1) {
    blitzStake = qv::QVPrefs::GetInt(keys::BettingAmount.text, 0);
  }
  if (pauseMenu != nullptr) {
    // A match an online room decides is the room's to start again, not this device's: a
    // reload would drop the room for a local match while the room's seat went silent.
    pauseMenu->restartable = !game::match::MatchAuthority::NextIsSet();
    // Leaving is a command of the match: its record ends there.
    const content::panels::PauseUi pause =
        content::panels::BuildPauseUi(world, *pauseMenu, kMenuSceneIndex, blitzStake, [] {
          if (game::match::MatchDriver* driver = game::match::MatchDriver::Instance()) {
            driver->Submit(game::match::MatchDriver::Command::Leaving());
          }
        });
    if (auto* controller = world.FindObjectOfType<game::match::MatchDriver>()) {
      controller->gameObject().AddComponent<DiceSealCaption>().label = pause.sealLabel;
    }
  }
  if (winMenu != nullptr) {
    winMenu->AddComponent<ResultPanelLook>();
    if (pauseMenu != nullptr) {
      const content::panels::ResultButtons buttons = content::panels::BuildResultButtons(
          world, *pauseMenu, kMenuSceneIndex, &winMenu->transform());
      if (!pauseMenu->restartable) AddDiceVerdict(buttons);
    }
  }
}

}  // namespace

void DressMatchScene(engine::World& world) {
  seatMarksShown = qv::QVPrefs::GetBool(keys::SeatShapes.text, keys::SeatShapes.readerDefault);
  presentation::ApplyStoredMotion();
  game::match::MatchSounds::player = game::match::MatchSounds::Player(PlayMatchSound);
  auto& palette = world.CreateGameObject("TokaviColor").AddComponent<presentation::TokaviColor>();
  if (qv::QVPrefs::GetBool(keys::HighContrast.text, keys::HighContrast.readerDefault)) {
    UseHighContrast(palette);
  }
  world.CreateGameObject("FrameRateManager").AddComponent<presentation::FrameRateManager>();
  world.CreateGameObject("ProgressRecorder").AddComponent<ProgressRecorder>();
  world.CreateGameObject("ResultPresenter").AddComponent<ResultPresenter>();
  world.CreateGameObject("CaptureCue").AddComponent<CaptureCue>();
  world.CreateGameObject("StackCounts").AddComponent<StackCountLook>();
  engine::GameObject* board = world.Find("Board");
  engine::GameObject* cameraObject = world.Find("Main Camera");
  if (board == nullptr || cameraObject == nullptr) return;
  BoardLook& art = AddShopLooks(world, *board);
  auto* camera = cameraObject->GetComponent<engine::Camera>();
  if (camera == nullptr) return;
  camera->backgroundColor = glm::vec3(kTableColor);
  cameraObject->AddComponent<BackdropLook>();
  auto& fit = cameraObject->AddComponent<presentation::CameraHandler>();
  fit.camera = engine::Ref<engine::Camera>(camera);
  fit.target = engine::Ref<engine::SpriteRenderer>(art);
  if (cameraObject->GetComponent<engine::audio::AudioListener>() == nullptr) {
    cameraObject->AddComponent<engine::audio::AudioListener>();
  }
  DressLabelsAndPanels(world);
  BuildPlayerPlates(world);
  BuildTapTheDieHint(world);
  auto& layout = cameraObject->AddComponent<LandscapeLayout>();
  layout.coinLabel = world.Find("CoinLabel");
  layout.camera = engine::Ref<engine::Camera>(camera);
  layout.board = engine::Ref<engine::SpriteRenderer>(art);
  // The game's short music loop, through the mixer's Music group.
  auto& music = world.CreateGameObject("Music").AddComponent<engine::audio::AudioSource>();
  music.clip = content::sound::SoundBank::Shared().musicLoop;
  music.outputAudioMixerGroup = engine::audio::MixerGroup::Music;
  music.loop = true;
  music.volume = 0.5f;
}

void RegisterDressedMatchScene(engine::SceneRegistry& scenes) {
  // MatchLooks() runs once, at registration, and the lambda keeps the result, so the scene is
  // built from the same callbacks each time it is loaded.
  scenes.Register(content::match::kMatchSceneIndex, content::match::kMatchSceneName,
                  [looks = MatchLooks()](engine::World& world) {
                    content::match::BuildMatchScene(world, looks);
                    DressMatchScene(world);
                  });
}

}  // namespace look
