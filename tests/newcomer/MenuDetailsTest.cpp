/*
 * Loads the start menu in a test world and checks what its panels offer and say, and where some of
 * their widgets lie on the screen. Whatever a test needs in place, be it a stored preference, the
 * screen size or another registration of the menu scene, is set before Load. Taps, steps and the
 * back key then drive the menu, and widgets are looked up by their path. Screen rectangles are
 * compared only after LayOut.
 */
#include <string>
#include <vector>

#include "NewcomerWorld.h"
#include "content/menu/MenuScene.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace newcomer {
namespace {

// The comparisons are strict, so rectangles that merely touch don't overlap: with x 0 and w 10
// against x 10, the test 10 < 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

engine::Rect ScreenRectOf(MenuWorld& m, const std::string& path) {
  engine::GameObject* o = m.Find(path);
  // A fatal ASSERT needs a function returning void, so a missing widget is recorded here and the
  // null check below prevents the dereference.
  EXPECT_NE(o, nullptr) << path;
  if (o == nullptr) return {};
  return o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

// The console is a debugging control: only `--debug` offers it; there Escape closes it and
// the settings stay.
TEST(MenuDetails, TheConsoleComesOnlyWithDebug) {
  {
    MenuWorld m;
    m.Load();
    m.Tap("SettingsButton");
    EXPECT_FALSE(m.Shown("SettingsMenu/OpenConsole"));
  }
  MenuWorld m;
  content::menu::RegisterMenuScene(m.world().scenes(), true);
  m.Load();
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/OpenConsole");
  ASSERT_TRUE(m.Shown("ConsolePanel"));
  PressBack(m);
  EXPECT_FALSE(m.Shown("ConsolePanel"));
  EXPECT_TRUE(m.Shown("SettingsMenu"));
}

// The rating card opens with no star lit; the update panel names a version after the one
// installed.
TEST(MenuDetails, TheRatingCardHasNoStarChosenAndTheUpdatePanelNamesANewerVersion) {
  MenuWorld m;
  QVPrefs::SetInt(keys::PlayedGames.text, 4);
  m.Load();
  ASSERT_TRUE(m.runner().StepUntil([&] { return m.Shown("ReviewCard"); }, 60));
  const glm::vec4 gold{1.0f, 0.80f, 0.22f, 1.0f};
  for (int star = 1; star <= 5; ++star) {
    engine::GameObject* button = m.Find("ReviewCard/Star" + std::to_string(star));
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetComponent<engine::ui::Image>()->color, gold) << "star " << star;
  }
  PressBack(m);
  ASSERT_TRUE(content::menu::OpenMenuPanel(m.world(), "update"));
  m.Step();
  engine::GameObject* version = m.Find("UpdatePanel/Version");
  ASSERT_NE(version, nullptr);
  const std::string text = version->GetComponent<engine::ui::Text>()->text;
  // The trailing space ends the number: an installed "0.1" is sought as "Version 0.1 ", which
  // "Version 0.1.1 is out." doesn't contain.
  EXPECT_EQ(text.find("Version " + engine::Application::version() + " "), std::string::npos)
      << text;
  EXPECT_EQ(text, "Version 0.1.1 is out.");
}

// In both orientations the version label is clear of the buttons and of the banner's place,
// and the language's name has room for "Japanese" between its arrows.
TEST(MenuDetails, TheVersionLabelAndTheLanguageNameHaveTheirOwnPlace) {
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    SCOPED_TRACE(size.x);
    MenuWorld m;
    m.world().input().screenSize = size;
    m.Load();
    m.Step(2);
    m.LayOut();
    const engine::Rect version = ScreenRectOf(m, "MainMenu/VersionLabel");
    for (const char* other : {"CoinBalance", "ShopButton", "SettingsButton", "BlitzButton"}) {
      EXPECT_FALSE(Overlap(version, ScreenRectOf(m, std::string("MainMenu/") + other))) << other;
    }
    // The banner takes 120 of 1920 parts, or 0.0625 of the height, at the bottom: its top is at
    // 750 for a height of 800 and at 675 for 720.
    const float bannerTop = static_cast<float>(size.y) * (1.0f - 120.0f / 1920.0f);
    EXPECT_LT(version.y + version.h, bannerTop);

    m.Tap("SettingsButton");
    m.LayOut();
    const engine::Rect name = ScreenRectOf(m, "SettingsMenu/LanguageName");
    EXPECT_FALSE(Overlap(name, ScreenRectOf(m, "SettingsMenu/PreviousLanguage")));
    EXPECT_FALSE(Overlap(name, ScreenRectOf(m, "SettingsMenu/NextLanguage")));
    auto* label = m.Find("SettingsMenu/LanguageName")->GetComponent<engine::ui::Text>();
    engine::ui::FallbackTextMetrics metrics;
    // Measured with the label's own size and weight, so the room is checked whichever language is
    // showing.
    EXPECT_GE(label->GetComponent<engine::ui::RectTransform>()->rect().w,
              metrics.Measure("Japanese", label->fontSize, label->bold).x);
  }
}

}  // namespace
}  // namespace newcomer
