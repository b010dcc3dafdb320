// The match at phone size (450 x 800): what the screen's foot and the serving yard hold stays
// clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameOnScreen.h"
#include "TempFolder.h"
#include "app/Scenes.h"
#include "content/look/TokenLook.h"
#include "content/match/MatchConfig.h"
#include "content/styles/TokenPainting.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldView.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/pause/PauseMenu.h"

namespace {

using game::match::GotiColor;

// There is no tolerance here, but rectangles that only touch are clear of each other: with one
// ending at 100 and the next starting at 100, the comparison 100 > 100 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
         std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

engine::Rect ShownRect(engine::World& world, const char* name) {
  const engine::GameObject* object = world.Find(name);
  // The ASSERT macros need a function that returns void, so a missing widget is recorded here
  // without stopping the test, and the early return keeps the null pointer from being used.
  EXPECT_NE(object, nullptr) << name;
  if (object == nullptr) return {};
  EXPECT_TRUE(object->ActiveInHierarchy()) << name << " shows";
  return object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

// Both tests below share this folder, which lives until the program ends.
const testsupport::TempFolder kFolder{"ludo-phone-layout"};

TEST(PhoneLayout, ThePausesDiceSealStaysClearOfTheFirstMatchsHint) {
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    const auto game = languagetest::GameOnScreen(size, kFolder.path(), 0);
    // The match is written after the game is created and before the scene loads, the order that
    // the other test keeps too.
    ASSERT_NO_FATAL_FAILURE(languagetest::WriteFourSeatMatch());
    ASSERT_TRUE(game->world().LoadSceneNow(app::kMatchScene));
    for (int frame = 0; frame < 30; ++frame) game->Step();
    // Thirty frames go by before the key, so the match is already running when it is paused, and
    // thirty after it, so the panel can settle before it is measured.
    game->backend().script().QueueKey(engine::Key::Escape);
    for (int frame = 0; frame < 30; ++frame) game->Step();
    // Fatal, because the rectangles below say nothing about the pause if it did not open.
    ASSERT_TRUE(game::pause::PauseMenu::IsPaused.Get());
    const engine::Rect seal = ShownRect(game->world(), "SealLabel");
    const engine::Rect hint = ShownRect(game->world(), "HintPill");
    EXPECT_FALSE(Overlap(seal, hint))
        << size.x << "x" << size.y << ": the seal at " << seal.y << "+" << seal.h
        << ", the hint at " << hint.y << "+" << hint.h;
  }
}

// How many pixels of the seat's resting tokens differ between the two pictures.
int TokenPixelsChanged(engine::World& world, GotiColor seat, const engine::Image& a,
                       const engine::Image& b, int& looked) {
  const engine::WorldView view(*engine::Camera::main());
  int changed = 0;
  for (const auto& object : world.Objects()) {
    const auto* token = object->GetComponent<look::TokenLook>();
    // Only the given seat's tokens are looked at; the die may lie over another seat's.
    if (token == nullptr || token->seat != seat || !object->ActiveInHierarchy()) continue;
    // The token as drawn, to its rim's shadow.
    const float r = view.ToPixels(token->radius * styles::kTokenReach *
                                  std::abs(object->transform().LossyScale().x));
    const glm::vec2 c = view.ToScreen(object->transform().Position());
    for (int y = static_cast<int>(c.y - r); y <= static_cast<int>(c.y + r); ++y) {
      for (int x = static_cast<int>(c.x - r); x <= static_cast<int>(c.x + r); ++x) {
        // The loops run over a square; its corners lie outside the round token and are skipped.
        if (glm::length(glm::vec2(x, y) - c) > r) continue;
        const glm::u8vec4 p = a.At(x, y);
        const glm::u8vec4 q = b.At(x, y);
        ++looked;
        // The three channel differences are added up, and a pixel counts as changed only above 60:
        // 20 in each channel is still the same, one more in a single channel is not. The channels
        // widen to int before the subtraction, so it may go below zero.
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
      }
    }
  }
  return changed;
}

TEST(PhoneLayout, TheDieCoversNoRestingTokenOfTheSeatItServes) {
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    const auto game = languagetest::GameOnScreen(size, kFolder.path(), 0);
    qv::QVPrefs::SetBool("LessMotion", true);  // nothing but the die changes between pictures
    content::match::MatchConfig config;
    for (GotiColor c : {GotiColor::Red, GotiColor::Green, GotiColor::Yellow, GotiColor::Blue}) {
      config.seats.emplace_back(c, false);
    }
    ASSERT_TRUE(content::match::WriteMatchConfiguration(config));
    ASSERT_TRUE(game->world().LoadSceneNow(app::kMatchScene));
    // Time for the opening of the match to come to rest before the first picture.
    for (int frame = 0; frame < 90; ++frame) game->Step();
    game::match::GameManager& gm = *game::match::GameManager::Instance();
    engine::GameObject& die = game::match::Dice::Instance()->gameObject();
    for (GotiColor seat : {GotiColor::Red, GotiColor::Green, GotiColor::Yellow, GotiColor::Blue}) {
      gm.HandChanceTo(seat, 0.0f);
      // The turn is handed over by the call, but the die is drawn at its new place only by the
      // frames that follow. The assertion then makes sure that the turn has not moved on
      // meanwhile.
      for (int frame = 0; frame < 5; ++frame) game->Step();
      ASSERT_EQ(gm.currentGotiColor, seat);
      const engine::Image with = game->backend().ReadPixels();
      die.SetActive(false);
      // A single frame lies between the pictures: enough to redraw without the die, and short
      // enough that little else can move.
      game->Step();
      const engine::Image without = game->backend().ReadPixels();
      // Shown again before the next seat's turn, which needs it in its first picture.
      die.SetActive(true);
      int looked = 0;
      const int changed = TokenPixelsChanged(game->world(), seat, with, without, looked);
      // With no token found, changed would be 0 as well and the check below would prove nothing.
      EXPECT_GT(looked, 100) << "the seat's tokens are in view";
      EXPECT_EQ(changed, 0) << size.x << "x" << size.y << " seat " << static_cast<int>(seat) << ": "
                            << changed << " of " << looked << " token pixels under the die";
    }
  }
}

}  // namespace
