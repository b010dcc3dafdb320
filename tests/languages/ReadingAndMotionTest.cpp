// The settings' larger text and less motion: stored under their keys, applied at once, and
// read back with a value the panel never writes falling back to the default.
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "../menu/MenuFixture.h"
#include "content/look/MatchLooks.h"
#include "content/match/MatchObserver.h"
#include "content/panels/PanelIntro.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/animation/TransformationScalizer.h"
#include "game/language/GameLanguage.h"
#include "game/presentation/Motion.h"
#include "game/presentation/Rotator.h"
#include "qv/popups/PopUps.h"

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

TEST(LessMotion, TheSwitchIsStoredAppliedAtOnceAndReadWhenTheMenuIsBuilt) {
  {
    MenuWorld m;
    m.Load();
    EXPECT_FALSE(presentation::lessMotion.Get());
    m.Tap("SettingsButton");
    m.Tap("SettingsMenu/MotionToggle");
    EXPECT_TRUE(qv::QVPrefs::GetBool("LessMotion", false));
    EXPECT_TRUE(presentation::lessMotion.Get()) << "the switch applies at once";
    EXPECT_TRUE(VELKO::PopupSystem::floatingTextsStill.Get()) << "to the library's pop-ups too";
    m.Tap("SettingsMenu/MotionToggle");
    EXPECT_FALSE(VELKO::PopupSystem::floatingTextsStill.Get());
  }
  MenuWorld again;
  qv::QVPrefs::SetBool("LessMotion", true);
  again.Load();
  EXPECT_TRUE(presentation::lessMotion.Get()) << "the menu reads the stored setting";
  EXPECT_TRUE(VELKO::PopupSystem::floatingTextsStill.Get());
}

// The in-house library's floating text ("+250" and its coin) rises as it fades, and with less
// motion fades where it appeared.
TEST(LessMotion, AFloatingTextFadesInPlace) {
  MenuWorld m;
  m.Load();
  for (const bool calm : {false, true}) {
    SCOPED_TRACE(calm ? "less motion" : "full motion");
    presentation::SetLessMotion(calm);
    engine::GameObject& popUp = m.world().CreateGameObject("FloatingText");
    engine::ui::RectTransform& rect = popUp.AddComponent<engine::ui::RectTransform>();
    auto& floating = popUp.AddComponent<VELKO::PopupSystem::PopUps>();
    floating.floatingPopUps.floatingSpeed = 120.0f;
    floating.floatingPopUps.floatingTransparencySpeed = 0.5f;
    floating.floatingPopUps.IconImg =
        &engine::ui::CreatePanel(popUp, "Icon", glm::vec4(1.0f), 0.0f);
    floating.floatingPopUps.AmountText =
        &engine::ui::CreateLabel(popUp, "Amount", "+250", 32.0f, glm::vec4(1.0f));
    m.Step(10);
    EXPECT_EQ(rect.anchoredPosition.y == 0.0f, calm);
    EXPECT_LT(floating.floatingPopUps.IconImg->color.a, 1.0f) << "it fades either way";
    m.world().Destroy(&popUp);
    m.Step();
  }
  presentation::SetLessMotion(false);
}

// Each kind of decoration, with and without less motion: a spin, a looping pulse, a single
// leap and a panel's slide-in (which keeps only its short fade).
TEST(LessMotion, DecorationStandsStillOrComesInWithAFadeOnly) {
  MenuWorld m;
  m.Load();
  for (const bool calm : {false, true}) {
    SCOPED_TRACE(calm ? "less motion" : "full motion");
    presentation::lessMotion = calm;
    engine::GameObject& spinner = m.world().CreateGameObject("Spinner");
    spinner.AddComponent<presentation::Rotator>().Speed = 90.0f;
    const glm::quat start = spinner.transform().LocalRotation();

    engine::GameObject& pulsing = m.world().CreateGameObject("Pulse");
    auto& pulse = pulsing.AddComponent<game::animation::TransformationScalizer>();
    pulse.leapingType = game::animation::LeapingType::Loop;
    pulse.StartingLeap = {1.0f, 1.0f, 1.0f};
    pulse.EndingLeap = {1.2f, 1.2f, 1.0f};
    pulse.LeapSpeed = 0.9f;
    pulse.StartTheLeap();

    engine::GameObject& leaping = m.world().CreateGameObject("Leap");
    auto& leap = leaping.AddComponent<game::animation::TransformationScalizer>();
    leap.StartingLeap = {1.0f, 1.0f, 1.0f};
    leap.EndingLeap = {2.0f, 2.0f, 1.0f};
    leap.LeapSpeed = 0.5f;
    leap.StartTheLeap();

    engine::GameObject& panel = m.world().CreateGameObject("Panel");
    engine::ui::RectTransform& card = engine::ui::CreateRect(panel, "Card");
    card.anchoredPosition.y = 100.0f;
    auto& intro = panel.AddComponent<content::panels::PanelIntro>();
    intro.group = &panel.AddComponent<engine::ui::CanvasGroup>();
    intro.card = &card;
    panel.SetActive(false);
    panel.SetActive(true);  // shown: the intro starts
    const float firstY = card.anchoredPosition.y;
    m.Step(2);
    const float midAlpha = intro.group.Get()->alpha;

    m.Step(8);
    EXPECT_EQ(spinner.transform().LocalRotation() == start, calm);
    EXPECT_EQ(pulsing.transform().LocalScale() == glm::vec3(1.0f), calm);
    // The single leap goes out and back, then ends on its ending value; at once with less motion.
    EXPECT_EQ(leaping.transform().LocalScale() == glm::vec3(2.0f, 2.0f, 1.0f), calm);
    EXPECT_EQ(leap.isleap(), !calm);
    EXPECT_EQ(firstY == 100.0f, calm) << "the card starts in its place only with less motion";
    EXPECT_GT(midAlpha, 0.0f);
    EXPECT_LT(midAlpha, 1.0f) << "the fade plays either way";
    EXPECT_FLOAT_EQ(card.anchoredPosition.y, 100.0f);
    for (engine::GameObject* o : {&spinner, &pulsing, &leaping, &panel}) m.world().Destroy(o);
    m.Step();
  }
}

// Less motion changes only the look: the same seeded match, dressed as the player sees it, has
// the same rolls, moves and captures on the same frames with and without it, in Atomic Ludo
// (whose blasts shake the camera) and in a Blitz match, at 1/60 and 1/15 s frames.
std::vector<std::string> DressedMatchTrace(bool calm, float frameTime, bool blitz) {
  using matchtest::GotiColor;
  content::match::MatchConfig config = matchtest::Seats(
      {content::match::SeatConfig(GotiColor::Red, true),
       content::match::SeatConfig(GotiColor::Yellow, true)},
      blitz ? matchtest::LudoGameMode::NormalLudo : matchtest::LudoGameMode::AtomicLudo);
  config.blitz = blitz;
  matchtest::MatchWorld match(config, frameTime, 9u);
  qv::QVPrefs::SetBool("LessMotion", calm);
  look::RegisterDressedMatchScene(match.runner().world().scenes());
  match.Load();
  EXPECT_EQ(presentation::lessMotion.Get(), calm);
  content::match::MatchObserver observer(true);
  match.StepUntil(
      [&] {
        observer.Observe();
        return !match.results().Winners().empty() && match.results().completeTheGame;
      },
      400000);
  return observer.trace;
}

TEST(LessMotion, TheMatchsFramesAndRollsAreTheSameWithAndWithoutIt) {
  for (const bool blitz : {false, true}) {
    for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
      SCOPED_TRACE(std::string(blitz ? "Blitz" : "Atomic") + " at 1/" +
                   std::to_string(std::lround(1.0f / frameTime)));
      const std::vector<std::string> moving = DressedMatchTrace(false, frameTime, blitz);
      const std::vector<std::string> calm = DressedMatchTrace(true, frameTime, blitz);
      EXPECT_GT(moving.size(), 100u);
      EXPECT_EQ(moving, calm);
    }
  }
}

}  // namespace
