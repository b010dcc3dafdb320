/*
 * Checks the settings panel, the level label, the panel switcher, the pause panel and the
 * pressable object. The first two run in a loaded menu, where preferences set before Load act as
 * the player's stored choices, and the sound switches are followed through to the audio mixer. The
 * other three build a bare world with just the objects they need. The pause test also works on the
 * global time scale and a static flag, and its last press puts both back to running.
 */
#include <string>

#include "MenuFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Toggle.h"
#include "game/menu/LevelManager.h"
#include "game/menu/QVMainMenu.h"
#include "game/menu/QVPauseMenu.h"
#include "game/menu/SettingMenu.h"
#include "game/menu/U_Button.h"

namespace menutest {
namespace {

using game::menu::SettingMenu;

// Reads a mixer parameter of the current audio system, so a menu must be loaded first. The start
// value of 1 is one that no test expects, so a lookup that leaves it untouched cannot pass for 0
// or -80.
float Decibels(const char* parameter) {
  float db = 1.0f;
  engine::audio::AudioSystem::Current().mixer()->GetFloat(parameter, db);
  return db;
}

struct LanguageCase {
  int stored;
  const char* press;  // "NextLanguage" or "PreviousLanguage"
  int storedAfter;
  const char* shownAfter;
};

// The stored number is the old index plus or minus one, unwrapped, while the name shown is
// wrapped. From 8, the next arrow stores 9 and shows English. From a stored 9, loading has already
// gone back to index 0, so the previous arrow stores -1, not 8, and shows Japanese.
TEST(Settings, LanguageArrowsStoreBeforeWrappingAndTheNameWraps) {
  const LanguageCase cases[] = {
      {8, "NextLanguage", 9, "English"},
      {0, "PreviousLanguage", -1, "Japanese"},
      {3, "NextLanguage", 4, "French"},
      {9, "PreviousLanguage", -1, "Japanese"},  // a stored 9 reads back as English, index 0
  };
  for (const LanguageCase& c : cases) {
    MenuWorld m;
    QVPrefs::SetInt("Language", c.stored);
    m.Load();
    m.Tap("SettingsButton");
    m.Tap(std::string("SettingsMenu/") + c.press);
    EXPECT_EQ(Int("Language"), c.storedAfter) << c.stored << " " << c.press;
    EXPECT_EQ(m.Find("SettingsMenu/LanguageName")->GetComponent<engine::ui::Text>()->text,
              c.shownAfter);
  }
}

TEST(Settings, TheSwitchesAreHeardThroughTheMixerAtOnceAndStored) {
  MenuWorld m;
  QVPrefs::SetBool("SFX", false);
  m.Load();
  EXPECT_FLOAT_EQ(Decibels("SFXVolume"), -80.0f) << "a stored setting applies from the first frame";
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), 0.0f);
  // Here and below, the fallback is the opposite of the expected value, so a key that is absent
  // cannot pass as a stored one.
  EXPECT_FALSE(QVPrefs::GetBool("SFX", true)) << "waking writes nothing back";
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/MusicToggle");
  EXPECT_FALSE(QVPrefs::GetBool("Music", true));
  // Off is -80 dB and on is 0 dB; the level is read straight after the tap.
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80.0f);
  m.Tap("SettingsMenu/MusicToggle");
  EXPECT_TRUE(QVPrefs::GetBool("Music", false));
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), 0.0f);
  m.Tap("SettingsMenu/SoundToggle");
  EXPECT_TRUE(QVPrefs::GetBool("SFX", false));
  EXPECT_FLOAT_EQ(Decibels("SFXVolume"), 0.0f);
}

TEST(LevelLabel, ShowsTheStoredMission) {
  for (int mission : {1, 7}) {
    MenuWorld m;
    // Mission 1 is left unset, so that round checks the default and the other a stored value.
    if (mission != 1) QVPrefs::SetInt("Mission", mission);
    m.Load();
    EXPECT_EQ(m.Find("LevelLabel")->GetComponent<engine::ui::Text>()->shownText(),
              "Level " + std::to_string(mission));
  }
}

// The flag decides what happens to the other panels: false closes them, true leaves them as they
// are. Daily rewards opened alone gives one panel, and the main menu opened over it gives two. An
// unknown type changes nothing, even with false.
TEST(PanelSwitcher, OpensOneMenuTypeAloneOrOverTheOthers) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  auto& switcher = world.CreateGameObject("Switcher").AddComponent<game::menu::QVMainMenu>();
  std::vector<engine::GameObject*> panels;
  for (const char* name : {"Main", "Settings", "Daily", "Bonus", "Challenge"}) {
    panels.push_back(&world.CreateGameObject(name));
  }
  switcher.mainMenu = panels[0];
  switcher.settingMenu = panels[1];
  switcher.dailyRewardsMenu = panels[2];
  switcher.bonusPrizeMenu = panels[3];
  switcher.challengeMenu = panels[4];
  // The flags come out in the order the panels were created: main, settings, daily, bonus,
  // challenge.
  const auto shown = [&] {
    std::vector<bool> out;
    for (auto* p : panels) out.push_back(p->ActiveSelf());
    return out;
  };
  switcher.OpenAMenu(game::menu::MenuTypes::DailyRewardsMenu, false);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
  switcher.OpenAMenu(game::menu::MenuTypes::MainMenu, true);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, false}));
  switcher.OpenAMenu(static_cast<game::menu::MenuTypes>(7), false);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, false})) << "an unknown type";
}

TEST(KeyPausePanel, EscapeFlipsThePanelTheFlagAndTheTimeScale) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  engine::GameObject& panel = world.CreateGameObject("Panel");
  // Time starts stopped, so the 1 expected below can only come from the pause component waking.
  engine::Time::SetTimeScale(0.0f);
  // Waking already hides the panel, so the batch holds it back until PauseMenu is assigned.
  world.BeginBatch();
  auto& pause = world.CreateGameObject("Pause").AddComponent<game::menu::QVPauseMenu>();
  pause.PauseMenu = &panel;
  world.EndBatch();
  EXPECT_FALSE(panel.ActiveSelf()) << "waking resumes";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  runner.PressKey(engine::Key::Escape);
  runner.Step(2);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(game::menu::QVPauseMenu::isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  runner.PressKey(engine::Key::Escape);
  runner.Step(2);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(game::menu::QVPauseMenu::isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(PressableObject, CallsItsHandlersOnAPressAndWhileThePointerRests) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  engine::GameObject& cameraObject = world.CreateGameObject("Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // Moved back along z so that the object at the origin lies in front of the camera.
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  engine::GameObject& object = world.CreateGameObject("Pressable");
  object.AddComponent<engine::CircleCollider2D>(1.0f);
  auto& button = object.AddComponent<game::menu::U_Button>();
  int presses = 0;
  int overs = 0;
  // Two handlers are added so that the count of 2 shows both ran, and neither ran twice.
  button.OnMouseDownEvent.push_back([&] { ++presses; });
  button.OnMouseDownEvent.push_back([&] { ++presses; });
  button.OnMouseOverEvent.push_back([&] { ++overs; });
  runner.Step();
  ASSERT_TRUE(runner.TapObject(object));
  runner.Step(2);
  EXPECT_EQ(presses, 2) << "every handler, once";
  // A mouse resting over the object, frame after frame.
  const glm::vec2 at = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  // The pointer is placed by hand on the collider's centre, with no press. Three steps must add
  // three calls, and a total of exactly 3 also shows that the earlier tap added none.
  runner.world().input().pointerKnown = true;
  runner.world().input().pointerPosition = {at.x, at.y};
  runner.Step(3);
  EXPECT_EQ(overs, 3);
  EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace menutest
