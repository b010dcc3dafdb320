// The match at phone size (450 x 800): what the screen's foot and the serving yard hold stays
// clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameOnScreen.h"
#include "app/Scenes.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/pause/PauseMenu.h"

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
         std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

engine::Rect ShownRect(engine::World& world, const char* name) {
  const engine::GameObject* object = world.Find(name);
  EXPECT_NE(object, nullptr) << name;
  if (object == nullptr) return {};
  EXPECT_TRUE(object->ActiveInHierarchy()) << name << " shows";
  return object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

TEST(PhoneLayout, ThePausesDiceSealStaysClearOfTheFirstMatchsHint) {
  const auto folder = std::filesystem::temp_directory_path() / "ludo-phone-layout";
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    const auto game = languagetest::GameOnScreen(size, folder, 0);
    ASSERT_NO_FATAL_FAILURE(languagetest::WriteFourSeatMatch());
    ASSERT_TRUE(game->world().LoadSceneNow(app::kMatchScene));
    for (int frame = 0; frame < 30; ++frame) game->Step();
    game->backend().script().QueueKey(engine::Key::Escape);
    for (int frame = 0; frame < 30; ++frame) game->Step();
    ASSERT_TRUE(game::pause::PauseMenu::IsPaused.Get());
    const engine::Rect seal = ShownRect(game->world(), "SealLabel");
    const engine::Rect hint = ShownRect(game->world(), "HintPill");
    EXPECT_FALSE(Overlap(seal, hint)) << size.x << "x" << size.y << ": the seal at " << seal.y
                                      << "+" << seal.h << ", the hint at " << hint.y << "+"
                                      << hint.h;
  }
}

}  // namespace
