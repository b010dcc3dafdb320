// Plays the game in a real window (under Xvfb in CI): from the menu through scripted taps to a
// match of two friends, taps on the die until a token has left its spot, then a screenshot read
// back from the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "../support/TempFolder.h"
#include "app/FrontEnd.h"
#include "app/InputScript.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "content/match/BoardLayout.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "game/match/Goti.h"

namespace {

TEST(EndToEnd, ScriptedTapsInAWindowMoveATokenAndTakeAScreenshot) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (run under xvfb-run)";
  const testsupport::TempFolder folder("ludo-e2e");
  const auto& dir = folder.path();
  engine::ApplicationSettings settings = engine::ApplicationSettings::FromEnvironment();
  settings.persistentDataPath = dir;

  app::WindowOptions window;
  window.size = {450, 800};
  window.seed = 11;
  window.fixedStep = 1.0f / 60.0f;
  // A virtual X server has no GPU: SDL's software renderer draws into the real window (and,
  // unlike the GL driver, unloads cleanly under the leak checker).
  window.software = true;
  app::FrontEnd frontEnd(window, settings);
  ASSERT_FALSE(frontEnd.backend().RendererName().empty());

  ASSERT_TRUE(frontEnd.world().LoadSceneNow(app::kMenuScene));
  frontEnd.Step();
  const app::ScriptTarget target = frontEnd.MakeScriptTarget();
  {
    auto parsed = app::ParseInputScript(
        "tap-object QuickGameButton\nwait 0.3\ntap-object StartButton\nwait 0.3\n");
    ASSERT_TRUE(parsed.error.empty());
    app::ScriptPlayer player(std::move(parsed.steps));
    while (!player.Done()) {
      ASSERT_TRUE(player.Advance(frontEnd.world().time().realtimeSinceStartup, target));
      frontEnd.Step();
    }
  }
  ASSERT_EQ(frontEnd.world().ActiveScene().buildIndex, app::kMatchScene)
      << "the taps start a match";

  std::map<const game::match::Goti*, glm::vec3> start;
  for (const auto& object : frontEnd.world().Objects()) {
    if (const auto* goti = object->GetComponent<game::match::Goti>()) {
      start[goti] = object->transform().Position();
    }
  }
  ASSERT_EQ(start.size(), 8u);
  auto aTokenMoved = [&] {
    for (const auto& [goti, position] : start) {
      if (glm::distance(goti->transform().Position(), position) > 0.5f) return true;
    }
    return false;
  };

  const auto shot = dir / "e2e.png";
  bool moved = false;
  for (int round = 0; round < 60 && !moved; ++round) {
    auto parsed = app::ParseInputScript("tap-object Dice\nwait 1.2\n");
    ASSERT_TRUE(parsed.error.empty());
    app::ScriptPlayer player(std::move(parsed.steps));
    while (!player.Done()) {
      ASSERT_TRUE(player.Advance(frontEnd.world().time().realtimeSinceStartup, target));
      frontEnd.Step();
      moved = moved || aTokenMoved();
    }
  }
  ASSERT_TRUE(moved) << "no token left its yard spot after 60 taps on the die";

  auto parsed = app::ParseInputScript("screenshot " + shot.string() + "\n");
  app::ScriptPlayer player(std::move(parsed.steps));
  ASSERT_TRUE(player.Advance(frontEnd.world().time().realtimeSinceStartup, target));
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::ReadPng(shot, image, error)) << error;
  EXPECT_EQ(image.width, frontEnd.backend().OutputSize().x);
  // The red yard's outer corner, through the fitted camera.
  const glm::vec2 corner =
      engine::Camera::main()->WorldToScreenPoint(content::match::GridToWorld(-0.2f, -0.2f));
  const glm::u8vec4 pixel = image.At(static_cast<int>(corner.x), static_cast<int>(corner.y));
  EXPECT_GT(pixel.r, 200);
  EXPECT_LT(pixel.g, 60);
  EXPECT_LT(pixel.b, 60);
}

}  // namespace
