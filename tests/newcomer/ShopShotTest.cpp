// Selling the selected board in the shop, then a match, drawn offscreen: the classic board.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "app/Scenes.h"
#include "content/match/BoardLayout.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "qv/save/QVPrefs.h"

namespace {

TEST(ShopShot, SellingTheSelectedBoardBringsTheClassicBoardIntoTheNextMatch) {
  const auto dir = std::filesystem::temp_directory_path() / "ludo-newcomer-shop-shot";
  // Clears what an earlier run left, since a failed ASSERT returns before the removal at the end.
  // Old preferences would otherwise be there when the front end starts.
  std::filesystem::remove_all(dir);
  engine::ApplicationSettings settings;
  settings.persistentDataPath = dir;
  app::WindowOptions options;
  options.size = {450, 800};
  options.offscreen = true;
  options.software = true;
  options.fixedStep = 1.0f / 60.0f;
  app::FrontEnd front(options, settings);
  // No coins, and the Night board owned and selected: stored before the shop loads, so its card
  // can offer the sale.
  qv::QVPrefs::SetDouble("CurrencyPrefs", 0.0);
  qv::QVPrefs::SetInt("NightBoard", 1);
  qv::QVPrefs::SetInt("NightBoardSelect", 1);
  qv::QVPrefs::Save();
  ASSERT_TRUE(front.world().LoadSceneNow(app::kShopScene));
  const app::ScriptTarget target = front.MakeScriptTarget();
  front.Run(std::nullopt, 3);
  ASSERT_TRUE(target.tapObject("NightBoardSell"));
  front.Run(std::nullopt, 4);
  // Confirms the question opened by the tap above; the frames run between the two let it appear.
  ASSERT_TRUE(target.tapObject("SellButton"));
  front.Run(std::nullopt, 4);
  // Reading with a default of 1 means that only a stored 0 passes, not an absent key.
  ASSERT_EQ(qv::QVPrefs::GetInt("NightBoard", 1), 0);

  app::MatchArgs args;
  args.seats = "Red,Blue";
  const auto match = app::ParseMatchArgs(args);
  ASSERT_TRUE(match.config);
  ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
  ASSERT_TRUE(front.world().RequestSceneLoad(app::kMatchScene));
  front.Run(std::nullopt, 90);
  const engine::Image frame = front.backend().ReadPixels();
  // The board's frame above the grid: the classic frame, not the night one.
  const glm::vec2 p =
      engine::Camera::main()->WorldToScreenPoint(content::match::GridToWorld(7.0f, -0.68f));
  // Column 7 is the middle of the columns 0 to 14, and the screen position is cut to whole pixels.
  const glm::u8vec4 pixel = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
  const glm::ivec3 classic(250, 247, 240);
  // The tolerance applies to each channel alone: blue passes from 228 to 252.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], classic[i], 12) << i;
  if (const char* out = std::getenv("LUDO_SHOP_SHOT")) {
    std::string error;
    ASSERT_TRUE(engine::WritePng(out, frame, error)) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
