// The settings' larger text and less motion: stored under their keys, applied at once, and
// read back with a value the panel never writes falling back to the default.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "engine/ui/Text.h"
#include "game/language/GameLanguage.h"
#include "game/presentation/Motion.h"
#include "game/presentation/Rotator.h"

namespace {

using menutest::MenuWorld;

TEST(TextSize, TheButtonStepsThroughTheSizesAndEveryTextFollowsAtOnce) {
  MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  EXPECT_FLOAT_EQ(engine::ui::Text::textScale, 1.0f);
  const auto* label = m.Find("SettingsMenu/TextSizeButton/Label")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(label->shownText(), "100 %");
  const auto* title = m.Find("SettingsMenu/Title")->GetComponent<engine::ui::Text>();
  m.LayOut();
  ASSERT_FALSE(title->lastLayout().pieces.empty());
  const float before = title->lastLayout().pieces.front().size;
  for (const int expected : {125, 150, 100}) {
    m.Tap("SettingsMenu/TextSizeButton");
    EXPECT_EQ(qv::QVPrefs::GetInt("TextSize", 0), expected);
    EXPECT_FLOAT_EQ(engine::ui::Text::textScale, static_cast<float>(expected) / 100.0f);
    EXPECT_EQ(label->shownText(), std::to_string(expected) + " %");
  }
  m.Tap("SettingsMenu/TextSizeButton");
  m.LayOut();
  ASSERT_FALSE(title->lastLayout().pieces.empty());
  EXPECT_GT(title->lastLayout().pieces.front().size, before) << "the title grew";
}

TEST(TextSize, AStoredSizeThePanelNeverWritesReadsAsTheDefault) {
  for (const auto& [stored, shown] :
       {std::pair{125, 125}, {150, 150}, {100, 100}, {0, 100}, {130, 100}, {-150, 100}}) {
    EXPECT_EQ(game::language::ShownTextSize(stored), shown) << stored;
  }
}

TEST(LessMotion, TheSwitchIsStoredAndADecorativeSpinStandsStill) {
  MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/MotionToggle");
  EXPECT_TRUE(qv::QVPrefs::GetBool("LessMotion", false));
  for (const bool calm : {false, true}) {
    presentation::lessMotion = calm;
    engine::GameObject& spinner = m.world().CreateGameObject("Spinner");
    spinner.AddComponent<presentation::Rotator>().Speed = 90.0f;
    const glm::quat start = spinner.transform().LocalRotation();
    m.Step(10);
    EXPECT_EQ(spinner.transform().LocalRotation() == start, calm);
  }
}

}  // namespace
